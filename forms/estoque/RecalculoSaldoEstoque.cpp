// The running balances of a stock recomputed by the database from a date
// (none: from the first posting), of one product variant or of every one.
#include "Lib/core/KvAmbiente.h"
#include "forms/comum/CamposTela.h"
#include "forms/comum/TelaGenerica.h"
#include "forms/estoque/FerramentasEstoque.h"
#include "platform/data/Field.h"

namespace {

namespace CT = CamposTela;

// Joins the session's company and group to the keys and the date of the screen's parameter row in
// a single procedure call. The first text of each pair is the name the value is passed under, so
// it has to agree with the procedure.
void Recalcula(TTelaGenerica& Tela) {
  const TKvAmbiente& A = KvAmbiente();
  // The field is kept, not just its value, because an empty date has to be told apart: null is
  // sent as 0, the zero of the date type.
  const TField& Data = Tela.DataSet().FieldByName("DataInicial");
  ExecutaProcedimentoEstoque(Tela, "dspRecalculoSaldoEstoque",
                             {{"iFK_Empresas", TValor::Inteiro32(A.PkEmpresa())},
                              {"iFK_GrupoEmpresas", TValor::Inteiro32(A.PkGrupoEmpresas)},
                              {"iFK_Estoque", TValor::Inteiro32(ChaveParametro(Tela, "FK_Estoque"))},
                              {"iFK_GradeProduto", TValor::Inteiro32(ChaveParametro(Tela, "FK_GradeProduto"))},
                              {"dDataInicial", TValor::Data(Data.IsNull() ? 0 : Data.AsDateTime())},
                              {"iFK_OpFisicaEntrada", TValor::Inteiro32(ChaveParametro(Tela, "FK_OpFisicaEntrada"))},
                              {"iFK_OpFisicaSaida", TValor::Inteiro32(ChaveParametro(Tela, "FK_OpFisicaSaida"))}});
}

}  // namespace

// Recalcula finds the inputs by the field names listed in Campos, so a field renamed here must be
// renamed there too. The extern gives the constant external linkage, which a const at namespace
// level would not have by itself.
extern const DefinicaoTela RecalculoSaldoEstoque{
    .Classe = "TRecalculoSaldoEstoque",
    .Caption = "Recálculo de Saldos de Estoque",
    .Rotina = "AbreRecalculoSaldoEstoque",
    .Argumentos = "",
    .Modulo = "DmRecalculoSaldoEstoque",
    .DataSet = "cdsParametros",
    .Tipo = TTipoTela::Parametros,
    .Campos = {CT::Lookup("FK_Estoque", "Estoque", "Estoques", true),
               OperacaoDoEstoque("FK_OpFisicaEntrada", "Operação de Entrada", "OpFisicaEstoqueEntradaUnica"),
               OperacaoDoEstoque("FK_OpFisicaSaida", "Operação de Saída", "OpFisicaEstoqueSaidaUnica"),
               CT::Lookup("FK_GradeProduto", "Produto", "GradeProdutosAtivos"),
               CT::Data("DataInicial", "Data Inicial")},
    .Execucao = {.Texto = "Recalculando Saldo de Estoque.", .Executa = Recalcula},
};
