// "Reajuste de Contratos - Percentual Fixo": the items of the contracts of
// an index (or of every one) moved by a percentage, negative for a
// reduction, at a date (today), by the database.
#include <memory>
#include <vector>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/LibFuncoesSeguranca.h"
#include "Lib/core/LibFuncoes.h"
#include "forms/comum/CamposTela.h"
#include "forms/servicos/ExecucaoContratos.h"
#include "platform/base/DataHora.h"
#include "platform/data/Field.h"

extern const DefinicaoTela ReajustaContratosPercentualFixo;

namespace {

TValor PercentualReajusteContrato(TTelaGenerica& T) {
  const TField& F = T.DataSet().FieldByName("Percentual");
  return TValor::Decimal(F.AsBCD().ComEscala(6));
}

}  // namespace

void AbreReajustaContratosPercentualFixo(TComponent* Dono) {
  if (!VerificaDireito("ReajustaContratosPercentualFixo", 2)) return;
  std::unique_ptr<TTelaGenerica> Tela(new TTelaGenerica(Dono, ReajustaContratosPercentualFixo));
  if (!Tela->Abre(0)) return;
  if (auto* Indice = dynamic_cast<TKvDbLookupComboBox*>(Tela->ControleDoCampo("FK_MoedaReajuste"))) {
    Indice->ExibeMensagemSeVazio = true;
    Indice->MensagemSeVazio = "Todos os Índices";
  }
  Tela->DataSet().FieldByName("Reajuste").SetAsDateTime(Date());
  ExibeModal(*Tela);
}

extern const DefinicaoTela ReajustaContratosPercentualFixo{
    .Classe = "TReajustaContratosPercentualFixo",
    .Caption = "Reajuste de Contratos - Percentual Fixo",
    .Rotina = "AbreReajustaContratosPercentualFixo",
    .Argumentos = "",
    .Modulo = "DMCadContratos",
    .DataSet = "cdsReajustaContratosPercFixo",
    .Tipo = TTipoTela::Parametros,
    .Campos = {CamposTela::Obrigatorio(CamposTela::Data("Reajuste", "Reajuste ")),
               CamposTela::Obrigatorio(CamposTela::Numero("Percentual", "Percentual", "999,999999", true)),
               CamposTela::Lookup("FK_MoedaReajuste", "Indice de Reajuste", "Moedas")},
    .Abertura =
        [](TComponent* Dono, const std::vector<int>&) {
          AbreReajustaContratosPercentualFixo(Dono);
          return 0;
        },
    .Execucao = {.Executa =
                     [](TTelaGenerica& T) {
                       ExecutaContratos(T, "dspReajustaContratosPercFixo", "Reajustando Contratos.",
                                        {{"iFK_Empresas", EmpresaExecucaoContrato()},
                                         {"iFK_Usuarios", UsuarioExecucaoContrato()},
                                         {"iFK_MoedaReajuste", ChaveExecucaoContrato(T, "FK_MoedaReajuste")},
                                         {"dReajuste", DataExecucaoContrato(T, "Reajuste")},
                                         {"nPercReajuste", PercentualReajusteContrato(T)}});
                     }},
};
