// The import content sheet's values of the current company's products
// computed by the server as of a processing date (today when empty).
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/KvClientDataSet.h"
#include "forms/comum/TelaGenerica.h"
#include "forms/exportacoes/ExportacoesTela.h"
#include "platform/data/Field.h"
#include "platform/interacao/LibMensagem.h"

namespace {

void ExecutaCalculoFCI(TTelaGenerica& Tela) {
  const TField& Data = Tela.DataSet().FieldByName("Processamento");
  TKvClientDataSet Calculo;
  AbreExportacao(Tela, Calculo, "dspCalculaValoresFCI",
                 {{"iFK_Empresas", TValor::Inteiro32(KvAmbiente().PkEmpresa())},
                  {"iFK_GrupoEmpresas", TValor::Inteiro32(KvAmbiente().PkGrupoEmpresas)},
                  {"dProcessamento", Data.IsNull() ? TValor() : TValor::Data(Data.AsDateTime())}});
  if (Calculo.GravaComTransacao()) Mensagem("Cálculo concluído.", 2);
  Calculo.Close();
}

}  // namespace

extern const DefinicaoTela CalculaValoresFCI{
    .Classe = "TCalculaValoresFCI",
    .Caption = "Calcula Valores FCI",
    .Rotina = "AbreCalculaValoresFCI",
    .Argumentos = "",
    .Modulo = "DMCadProdutos",
    .DataSet = "cdsParametros",
    .Tipo = TTipoTela::Parametros,
    .Campos = {{.Campo = "Processamento",
                .Caption = "Data de Processamento",
                .Tipo = TTipoCampo::Data,
                .Nome = "EDProcessamento"}},
    .Execucao = {.Texto = "Calculando Valores da FCI.", .Executa = ExecutaCalculoFCI},
};
