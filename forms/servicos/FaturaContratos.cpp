// The contracts' billing in its three modes: 0 invoices ("Faturamento de
// Contratos"), 1 pre-invoices, 2 receivable titles; the emission date (the
// billing date in force, typed only in mode 2), the due-date limit (the
// month's last day), the customer and the contract, run by the database.
#include <memory>
#include <string>
#include <vector>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/LibFuncoesSeguranca.h"
#include "Lib/core/LibFuncoes.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/comum/CamposTela.h"
#include "forms/servicos/ExecucaoContratos.h"
#include "platform/data/Field.h"
#include "platform/ui/Controles.h"

// Declared here because the class's constructor refers to it, while its definition at the end
// refers back to the class.
extern const DefinicaoTela FaturaContratos;

namespace {

struct TModoFaturaContratos {
  const char* Caption;
  const char* Documentos;
  const char* Provedor;
};
// Indexed directly by FModo, so the order of the entries is the meaning of the mode: 0, 1 and 2. A
// new mode needs an entry here and a wider range test in Prepara.
constexpr TModoFaturaContratos ModosFaturaContratos[] = {
    {"Faturamento de Contratos", "Notas Fiscais", "dspFaturaContratos"},
    {"Gera Pré Notas pelos Contratos", "Pré Notas", "dspGeraPreNotas"},
    {"Gera Títulos a Receber", "Títulos a Receber", "dspGeraTitulosRecebe"}};

class TFaturaContratos : public TTelaGenerica {
public:
  explicit TFaturaContratos(TComponent* Dono) : TTelaGenerica(Dono, FaturaContratos) {
    // Both filters may stay empty; the box then shows its text, and the run sends key 0 for it.
    for (const auto& [Campo, Vazio, Minimo] :
         {std::tuple{"FK_Entidades", "Todos os Clientes", 2}, {"FK_Contratos", "Todos os Contratos", 3}})
      if (auto* Caixa = dynamic_cast<TKvDbLookupComboBox*>(ControleDoCampo(Campo))) {
        Caixa->ExibeMensagemSeVazio = true;
        Caixa->MensagemSeVazio = Vazio;
        Caixa->AtribuiMinimoParaSelect(Minimo);
      }
  }

  // Needs the dataset open, so it is called after Abre and before the form is shown.
  void Prepara(int Modo) {
    // A mode outside 0 to 2 falls back to 0, which keeps every later index into the table within
    // bounds: mode 7 bills as mode 0.
    FModo = Modo >= 0 && Modo <= 2 ? Modo : 0;
    SetCaption(ModosFaturaContratos[FModo].Caption);
    TKvClientDataSet& S = DataSet();
    // The row must be in edit state before the two dates are written; a row already being edited
    // or inserted is left as it is.
    if (S.State() == TDataSetState::dsBrowse) S.Edit();
    S.FieldByName("Emissao").SetAsDateTime(FModo == 2 ? Date() : DataFaturamentoAtual());
    S.FieldByName("LimiteVencimento").SetAsDateTime(UltimoDiaDoMesAtual());
    TWinControl* Emissao = ControleDoCampo("Emissao");
    // The field keeps its date while the box is disabled, so modes 0 and 1 still send the billing
    // date to the procedure.
    Emissao->SetEnabled(FModo == 2);
    Emissao->SetColor(FModo == 2 ? clWindow : clBtnFace);
  }

  // The three modes take the same five parameters and differ only in the provider and the wait
  // text; mode 1 runs dspGeraPreNotas under "Gerando Pré Notas dos Contratos."
  void Executa() {
    const TModoFaturaContratos& M = ModosFaturaContratos[FModo];
    ExecutaContratos(*this, M.Provedor, std::string("Gerando ") + M.Documentos + " dos Contratos.",
                     {{"iFK_Empresas", EmpresaExecucaoContrato()},
                      {"iFK_EntidadeGerar", ChaveExecucaoContrato(*this, "FK_Entidades")},
                      {"iFK_ContratoGerar", ChaveExecucaoContrato(*this, "FK_Contratos")},
                      {"dEmissao", DataExecucaoContrato(*this, "Emissao")},
                      {"dLimiteVcto", DataExecucaoContrato(*this, "LimiteVencimento")}});
  }

private:
  // Keeps the mode between Prepara and Executa, which runs later from the form's Execucao entry.
  int FModo = 0;
};

namespace CTS = CamposTela;

}  // namespace

void AbreFaturaContratos(TComponent* Dono, int Modo) {
  if (!VerificaDireito("FaturaContratos", 2)) return;
  RecarregaConfiguracaoLoja();
  std::unique_ptr<TFaturaContratos> Tela(new TFaturaContratos(Dono));
  // A failed opening returns before Prepara, which would otherwise write to a dataset that is not
  // open.
  if (!Tela->Abre(0)) return;
  Tela->Prepara(Modo);
  ExibeModal(*Tela);
}

// The field names here must match those used in Prepara and Executa, because controls and values
// are found by these strings.
extern const DefinicaoTela FaturaContratos{
    .Classe = "TFaturaContratos",
    .Caption = "Faturamento de Contratos",
    .Rotina = "AbreFaturaContratos",
    .Argumentos = "modo",
    .Modulo = "DMCadContratos",
    .DataSet = "cdsFaturaContratos",
    .Tipo = TTipoTela::Parametros,
    .Campos = {CTS::Obrigatorio(CTS::Data("Emissao", "Data de Emissão")),
               CTS::Obrigatorio(CTS::Data("LimiteVencimento", "Limite Vencimento", true)),
               CTS::Lookup("FK_Entidades", "Cliente", "Clientes"),
               CTS::Lookup("FK_Contratos", "Contrato", "ContratosPorCliente")},
    .Fabrica = [](TComponent* Dono) -> TTelaGenerica* { return new TFaturaContratos(Dono); },
    .Abertura =
        [](TComponent* Dono, const std::vector<int>& Valores) {
          // Without a value the mode is 0; a value out of range is corrected later in Prepara.
          AbreFaturaContratos(Dono, Valores.empty() ? 0 : Valores[0]);
          return 0;
        },
    .Execucao = {.Executa = [](TTelaGenerica& T) { dynamic_cast<TFaturaContratos&>(T).Executa(); }},
};
