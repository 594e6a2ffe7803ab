// The zeroing of a stock at a date: every product the filters select leaves
// the stock with no balance, through one inventory movement of the chosen
// entry or exit operation, posted by the database.
#include <string>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibKovraProp.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibServidor.h"
#include "forms/comum/CamposTela.h"
#include "forms/comum/TelaGenerica.h"
#include "forms/estoque/FerramentasEstoque.h"
#include "platform/base/DataHora.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/interacao/LibMensagem.h"

namespace {

namespace CT = CamposTela;

// The entity only for a stock of other parties' goods or of own goods with
// them (any type but 1); emptied otherwise.
void EstoqueEscolhido(TTelaGenerica& Tela) {
  const int Estoque = ChaveParametro(Tela, "FK_Estoque");
  const TValor Tipo = Estoque ? ValorCampoPorPk("ESTOQUE", "FK_TIPOESTOQUE", Estoque) : TValor();
  const bool ComEntidade = Estoque != 0 && !(Tipo.EhInteiro() && Tipo.ComoInteiro() == 1);
  auto& Entidade = dynamic_cast<TKvDbLookupComboBox&>(*Tela.ControleDoCampo("FK_Entidades"));
  Entidade.SetEnabled(ComEntidade);
  Entidade.Kovra()->SetObrigatorio(ComEntidade);
  if (!ComEntidade && !Tela.DataSet().FieldByName("FK_Entidades").IsNull())
    Tela.DataSet().FieldByName("FK_Entidades").Clear();
}

void Padroes(TTelaGenerica& Tela) {
  TField& Data = Tela.DataSet().FieldByName("Data");
  Data.SetAsDateTime(Date());
  Tela.DataSet().FieldByName("ProdutosAtivos").SetAsString("S");
  const int Estoque = CampoConfiguracaoLoja("FK_EstoquePadrao").AsInteger();
  if (Estoque != 0) {
    Tela.DataSet().FieldByName("FK_Estoque").SetAsInteger(Estoque);
    for (const auto& [Configuracao, Campo] : {std::pair{"FK_OpFisicaEstoqueEntrada", "FK_OpFisicaEntrada"},
                                              std::pair{"FK_OpFisicaEstoqueSaida", "FK_OpFisicaSaida"}}) {
      const int Operacao = CampoConfiguracaoLoja(Configuracao).AsInteger();
      if (Operacao != 0) Tela.DataSet().FieldByName(Campo).SetAsInteger(Operacao);
    }
  }
  EstoqueEscolhido(Tela);
}

// The family's text up to its first blank.
std::string Familia(TTelaGenerica& Tela) {
  const std::string Texto =
      Utf8::Apara(dynamic_cast<TKvDbLookupComboBox&>(*Tela.ControleDoCampo("FK_Familia")).LeText());
  return Texto.substr(0, Texto.find(' '));
}

void Zera(TTelaGenerica& Tela) {
  const TKvAmbiente& A = KvAmbiente();
  const TField& Data = Tela.DataSet().FieldByName("Data");
  const int Entidade = ChaveParametro(Tela, "FK_Entidades");
  const bool Gravou = ExecutaProcedimentoEstoque(
      Tela, "dspZeramentoestoque",
      {{"iFK_Empresas", TValor::Inteiro32(A.PkEmpresa())},
       {"iFK_GrupoEmpresas", TValor::Inteiro32(A.PkGrupoEmpresas)},
       {"iFk_Entidades", Entidade ? TValor::Inteiro32(Entidade) : TValor()},
       {"iFK_Estoque", TValor::Inteiro32(ChaveParametro(Tela, "FK_Estoque"))},
       {"iFk_OpFisicaEntrada", TValor::Inteiro32(ChaveParametro(Tela, "FK_OpFisicaEntrada"))},
       {"iFk_OpFisicaSaida", TValor::Inteiro32(ChaveParametro(Tela, "FK_OpFisicaSaida"))},
       {"iFK_MARCAS", TValor::Inteiro32(ChaveParametro(Tela, "FK_Marcas"))},
       {"iFK_TipoProduto", TValor::Inteiro32(ChaveParametro(Tela, "FK_TipoProduto"))},
       {"iFk_GrupoProdutos", TValor::Inteiro32(ChaveParametro(Tela, "FK_GrupoProdutos"))},
       {"dLancamento", Data.IsNull() ? TValor() : TValor::Data(Data.AsDateTime())},
       {"sCodigoFamilia", TValor::Texto(Familia(Tela))},
       {"sProdutosAtivos", TValor::Texto(Tela.DataSet().FieldByName("ProdutosAtivos").AsString())}});
  if (Gravou) Mensagem("Zeramento finalizado.", 2);
}

}  // namespace

extern const DefinicaoTela ZeramentoEstoque{
    .Classe = "TZeramentoEstoque",
    .Caption = "Zeramento do Estoque",
    .Rotina = "AbreZeramentoEstoque",
    .Argumentos = "",
    .Modulo = "DMLctoInventario",
    .DataSet = "cdsParametros",
    .Tipo = TTipoTela::Parametros,
    .Campos = {CT::Lookup("FK_Estoque", "Estoque", "Estoques", true),
               OperacaoDoEstoque("FK_OpFisicaEntrada", "Operação de Entrada", "OpFisicaEstoqueEntradaUnica"),
               OperacaoDoEstoque("FK_OpFisicaSaida", "Operação de Saída", "OpFisicaEstoqueSaidaUnica"),
               CT::Lookup("FK_Entidades", "Cliente/Fornecedor", "ClientesFornecedores", true), CT::Data("Data", "Data"),
               CT::Lookup("FK_Familia", "Família", "ProdutosRelatorio"), CT::Lookup("FK_Marcas", "Marca", "Marcas"),
               CT::Lookup("FK_TipoProduto", "Tipo Produto", "TipoProduto"),
               CT::Lookup("FK_GrupoProdutos", "Grupo Produtos", "GrupoProdutos"),
               CT::Opcoes("ProdutosAtivos", "Somente Ativos", {{"Sim", "S"}, {"Não", "N"}, {"Todos", "T"}})},
    .Eventos = {{"TZeramentoEstoque", "OnShow", Padroes}, {"cdsParametros", "FK_Estoque.OnChange", EstoqueEscolhido}},
    .Execucao = {.Texto = "Pesquisando Produtos", .Executa = Zera},
};
