// "Reajuste de Contratos": the items readjusted by their contract's index
// up to the date (the month's last day), by the database.
#include <memory>
#include <vector>

#include "Lib/controls/LibFuncoesSeguranca.h"
#include "Lib/core/LibFuncoes.h"
#include "forms/comum/CamposTela.h"
#include "forms/servicos/ExecucaoContratos.h"
#include "platform/data/Field.h"

extern const DefinicaoTela ReajustaContratos;

void AbreReajustaContratos(TComponent* Dono) {
  if (!VerificaDireito("ReajustaContratos", 2)) return;
  std::unique_ptr<TTelaGenerica> Tela(new TTelaGenerica(Dono, ReajustaContratos));
  if (!Tela->Abre(0)) return;
  Tela->DataSet().FieldByName("LimiteReajuste").SetAsDateTime(UltimoDiaDoMesAtual());
  ExibeModal(*Tela);
}

extern const DefinicaoTela ReajustaContratos{
    .Classe = "TReajustaContratos",
    .Caption = "Reajuste de Contratos",
    .Rotina = "AbreReajustaContratos",
    .Argumentos = "",
    .Modulo = "DMCadContratos",
    .DataSet = "cdsReajustaContratos",
    .Tipo = TTipoTela::Parametros,
    .Campos = {CamposTela::Obrigatorio(CamposTela::Data("LimiteReajuste", "Data de Reajuste dos Contratos"))},
    .Abertura =
        [](TComponent* Dono, const std::vector<int>&) {
          AbreReajustaContratos(Dono);
          return 0;
        },
    .Execucao = {.Executa =
                     [](TTelaGenerica& T) {
                       ExecutaContratos(T, "dspReajustaContratos", "Reajustando Contratos.",
                                        {{"iFK_Empresas", EmpresaExecucaoContrato()},
                                         {"iFK_Usuarios", UsuarioExecucaoContrato()},
                                         {"dLimiteReajuste", DataExecucaoContrato(T, "LimiteReajuste")}});
                     }},
};
