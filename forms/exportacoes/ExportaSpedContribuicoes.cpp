// The month's EFD-Contribuições (PIS/COFINS) file of the current company:
// the month, folder and file name; the run reads the SPED export module's
// rows, fills blocks 0, A, C and F and writes the file in the folder.
#include <filesystem>
#include <string>
#include <vector>

#include "Lib/controls/CLibStatusBar.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/KvClientDataSet.h"
#include "Lib/core/LibAguardeProcessando.h"
#include "Lib/printing/FViewTexto.h"
#include "Lib/controls/ValidaCampos.h"
#include "forms/comum/CamposTela.h"
#include "forms/comum/TelaGenerica.h"
#include "forms/exportacoes/ExportacoesTela.h"
#include "platform/base/DataDigitada.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/funcoes/LibFuncoesArquivo.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Forms.h"
#include "regras/exportacoes/SpedContribuicoes.h"
#include "regras/exportacoes/SpedFiscal.h"

// Builds the parameter screen for the monthly PIS/COFINS file and runs its export. The definition
// at the end supplies the fields, the defaults and a factory, and the class adds the status bar,
// the folder button and the handlers to the generic form. Confirming posts the parameters, then
// opens the row sets for the month, hands them to the fill rules and has the component write the
// file. Warnings raised on the way collect in a list that is shown after the success message. The
// row sets are members shared by these steps, closed again even when the run throws.
extern const DefinicaoTela ExportaSpedContribuicoes;

namespace {

class TExportaSpedContribuicoes : public TTelaGenerica {
public:
  // The base constructor must run first: the body looks up the Diretorio control and the two
  // buttons by name and dereferences them at once.
  explicit TExportaSpedContribuicoes(TComponent* Dono) : TTelaGenerica(Dono, ExportaSpedContribuicoes) {
    StbContribuicoes = new TKvStatusBar(this);
    StbContribuicoes->SetName("StbExportaSpedContribuicoes");
    StbContribuicoes->SetParent(this);
    StbContribuicoes->SetAlign(alBottom);
    // The form grows by the bar's height, so the bar takes no room from the fields.
    SetClientHeight(ClientHeight() + StbContribuicoes->Height());
    auto* Pasta = ControleDoCampo("Diretorio");
    auto& Pastas = dynamic_cast<TControl&>(*FindComponent("BtnPastas"));
    // The parent is changed before the bounds because the bounds are relative to it. A folder
    // field at left 10 and 300 wide puts the button at 10 + 300 + 4 = 314.
    Pastas.SetParent(Pasta->Parent());
    Pastas.SetBounds(Pasta->Left() + Pasta->Width() + 4, Pasta->Top(), 30, Pasta->Height());
    Pastas.OnClick = [this](TComponent*) { EscolhePastaExportacao(*this, "Diretorio"); };
    dynamic_cast<TControl&>(*FindComponent("BtnConfirma")).OnClick = [this](TComponent*) { Confirma(); };
    SetKeyPreview(true);
    OnKeyDown = [this](TComponent*, uint16_t& Key, TShiftState Shift) {
      // Only a plain Esc closes the form; with Shift, Ctrl or Alt held the key goes on untouched.
      if (Key != Teclas::VK_ESCAPE || Shift != 0) return;
      Key = 0;
      Close();
    };
    // The A170 rows travel inside a field of cdsA100, which can be looked up only once that set is
    // open. That is why cdsA170 has no provider and is missing from AbreDados and FechaDados.
    cdsA100.AfterOpen = [this](TClientDataSet&) { cdsA170.SetDataSetField(&cdsA100.FieldByName("QA170")); };
  }

  // Each show puts the documents folder back, replacing a folder chosen earlier.
  void Mostra() { DataSet().FieldByName("Diretorio").SetAsString(PastaMeusDocumentos()); }

private:
  std::string Texto(const char* Campo) { return Utf8::Apara(DataSet().FieldByName(Campo).AsString()); }
  void Confirma();
  void GeraArquivo();
  void AbreDados(TDateTime Inicio, TDateTime Fim);
  void FechaDados();
  void MostraAvisos();

  TKvClientDataSet cdsEmpresas, cdsEntidades, cdsUnidadeMedida, cdsProdutos, cdsA100, cdsA170, cdsC180, cdsC181,
      cdsC185, cdsC190, cdsC191, cdsC195, cdsC199, cdsC491, cdsC495;
  TKvStatusBar* StbContribuicoes = nullptr;
  std::vector<std::string> FAvisos;
};

TExportaSpedContribuicoes& ExportacaoContribuicoes(TTelaGenerica& Tela) {
  return dynamic_cast<TExportaSpedContribuicoes&>(Tela);
}

void TExportaSpedContribuicoes::Confirma() {
  if (!ValidaCamposObrigatorios(PanelDados())) return;
  // Posted first, so that the run reads the values just typed from the record.
  if (DataSet().State() != TDataSetState::dsBrowse) DataSet().Post();
  bool Gerado = false;
  ExecutaAguardandoMetodo(this, "Gerando Arquivo do SPED de Pis/Cofins.", [&] {
    // The destructor closes the row sets when the lambda ends, by return or by exception.
    struct TFechamento {
      TExportaSpedContribuicoes& Tela;
      ~TFechamento() { Tela.FechaDados(); }
    } Fechamento{*this};
    GeraArquivo();
    // Reached only when GeraArquivo did not throw, so the success message depends on it.
    Gerado = true;
  });
  // Posting left the record in browse state; it goes back to edit so the fields can be changed for
  // another run.
  if (DataSet().Active() && DataSet().State() == TDataSetState::dsBrowse) DataSet().Edit();
  if (!Gerado) return;
  Mensagem("Arquivo gerado com sucesso.", 2);
  MostraAvisos();
}

// What the component found wrong in the registers, after the success message.
void TExportaSpedContribuicoes::MostraAvisos() {
  if (FAvisos.empty()) return;
  std::string Conteudo;
  for (const std::string& A : FAvisos) Conteudo += A + "\r\n";
  // Named after the exported file: "SPED_ECF.txt" gives "SPED_ECF_avisos.txt" in the temporary
  // folder.
  const std::filesystem::path Lista = std::filesystem::temp_directory_path() /
                                      (std::filesystem::path(Texto("Arquivo")).stem().string() + "_avisos.txt");
  GravaTextoArquivo(Lista.string(), Conteudo);
  AbreFViewTexto(this, Lista.string());
  // The list goes as soon as the viewer call returns, so the viewer must have read it by then.
  std::filesystem::remove(Lista);
}

void TExportaSpedContribuicoes::AbreDados(TDateTime Inicio, TDateTime Fim) {
  const TKvAmbiente& Ambiente = KvAmbiente();
  const TValor Empresa = TValor::Inteiro32(Ambiente.PkEmpresa()), Grupo = TValor::Inteiro32(Ambiente.PkGrupoEmpresas);
  // Movements are limited to the company and the month's two dates; the register sets below take
  // company and group, with no dates.
  const TParamsExportacao Mes{{"iFK_Empresas", Empresa}, {"dInicial", TValor::Data(Inicio)}, {"dFinal", TValor::Data(Fim)}};
  const TParamsExportacao Escopo{{"iFK_Empresas", Empresa}, {"iFK_GrupoEmpresas", Grupo}};
  AbreExportacao(*this, cdsEmpresas, "dspEmpresas", {{"iFK_Empresas", Empresa}});
  AbreExportacao(*this, cdsEntidades, "dspEntidades", Escopo);
  AbreExportacao(*this, cdsUnidadeMedida, "dspUnidadeMedida", Escopo);
  AbreExportacao(*this, cdsProdutos, "dspProdutos", Escopo);
  AbreExportacao(*this, cdsA100, "dspA100", Mes);
  const struct {
    TKvClientDataSet* D;
    const char* Provedor;
  } DoMes[] = {{&cdsC180, "dspC180"}, {&cdsC181, "dspC181"}, {&cdsC185, "dspC185"}, {&cdsC190, "dspC190_PisCofins"},
               {&cdsC191, "dspC191"}, {&cdsC195, "dspC195"}, {&cdsC199, "dspC199"}, {&cdsC491, "dspC491"},
               {&cdsC495, "dspC495"}};
  for (const auto& C : DoMes) AbreExportacao(*this, *C.D, C.Provedor, Mes);
}

void TExportaSpedContribuicoes::FechaDados() {
  for (TKvClientDataSet* D : {&cdsEmpresas, &cdsEntidades, &cdsUnidadeMedida, &cdsProdutos, &cdsA100, &cdsC180,
                              &cdsC181, &cdsC185, &cdsC190, &cdsC191, &cdsC195, &cdsC199, &cdsC491, &cdsC495})
    D->Close();
}

// An empty or invalid month gives no start date: the component refuses it
// and no file is written.
void TExportaSpedContribuicoes::GeraArquivo() {
  // "03/2024" becomes "01/03/2024", so Inicio is 1 March and Fim 31 March. Without a valid date
  // both are 0.
  const std::optional<TDateTime> Dia = LeDataDigitada("01/" + Texto("Mes"), false);
  const TDateTime Inicio = Dia ? *Dia : 0, Fim = Dia ? RegrasSpedFiscal::UltimoDiaMes(*Dia) : 0;
  AbreDados(Inicio, Fim);
  SPEDPisCofins::TVEZuSPEDPisCofins Componente;
  // The form can be confirmed more than once, and warnings from an earlier run must not show up
  // again.
  FAvisos.clear();
  Componente.AtribuiOnError([this](const std::string& Aviso) { FAvisos.push_back(Aviso); });
  Componente.AtribuiDataInicial(Inicio);
  Componente.AtribuiDataFinal(Fim);
  Componente.AtribuiArquivo(Texto("Arquivo"));
  Componente.AtribuiPath(Texto("Diretorio"));
  Componente.AtribuiCurMascara("#0.00");
  // The row sets are passed by position, so a new or moved one must keep the order the receiving
  // type declares.
  RegrasSpedContribuicoes::PreencheSpedContribuicoes(
      Componente,
      {cdsEmpresas, cdsEntidades, cdsUnidadeMedida, cdsProdutos, cdsA100, cdsA170, cdsC180, cdsC181, cdsC185, cdsC190,
       cdsC191, cdsC195, cdsC199, cdsC491, cdsC495},
      Inicio, Fim);
  Componente.GeraArquivoCompleto();
}

}  // namespace

extern const DefinicaoTela ExportaSpedContribuicoes{
    .Classe = "TExportaSpedContribuicoes",
    .Caption = "Exporta SPED Fiscal",
    .Rotina = "AbreExportaSpedContribuicoes",
    .Argumentos = "",
    .Modulo = "DMExportaSPED",
    .DataSet = "cdsParametros",
    .Tipo = TTipoTela::Parametros,
    .Campos = [] {
      // Not marked mandatory, unlike the file name, so an empty month passes the check in Confirma
      // and is dealt with in GeraArquivo.
      DefinicaoCampo Mes = CamposTela::Mascara("Mes", "Mês", 7, "99/9999");
      Mes.Nome = "EDMes";
      DefinicaoCampo Pasta = CamposTela::Texto("Diretorio", "Diretório", 250, false, 50);
      Pasta.Nome = "ECDiretorio";
      DefinicaoCampo Arquivo = CamposTela::Obrigatorio(CamposTela::Texto("Arquivo", "Arquivo", 100, false, 50));
      Arquivo.Nome = "ECArquivo";
      return std::vector<DefinicaoCampo>{Mes, Pasta, Arquivo};
    }(),
    .Padroes = {{"Arquivo", "SPED_ECF.txt"}},
    .Botoes = {{"BtnPastas", "..."}},
    .Eventos = {{"TExportaSpedContribuicoes", "OnShow",
                 [](TTelaGenerica& T) { ExportacaoContribuicoes(T).Mostra(); }}},
    .Fabrica = [](TComponent* Dono) -> TTelaGenerica* { return new TExportaSpedContribuicoes(Dono); },
};
