/*
 * Lets the user pick a printer and, in the full dialog, the pages, copies, compression and
 * destination of a printout. TLibEscolhaImpressora holds the shared part: on first show it reads
 * the installed printers behind a wait window, and on confirm it checks the input before closing.
 * TLibConfigImpressao adds the print options and looks up the chosen printer's driver on the
 * application server, while TLibConfigImpressaoRave keeps to the plain choice. The dialogs write
 * into the TKvPrinter passed to them, so the selection outlives the window.
 */
#include "Lib/printing/LibConfigImpressao.h"

#include "Lib/controls/CLibCustomEditNum.h"
#include "Lib/controls/ValidaCampos.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/KvClientDataSet.h"
#include "Lib/core/LibFuncoes.h"
#include "Lib/printing/Janelas.h"
#include "Lib/printing/KvPrinter.h"
#include "Lib/printing/KvRelatorio.h"
#include "platform/data/Field.h"
#include "platform/data/Valor.h"
#include "platform/interacao/LibMensagem.h"

KV_DEFINE_CLASSE(TLibAguardeLendoPrinters, TForm, )
KV_DEFINE_CLASSE(TLibEscolhaImpressora, TForm, )
KV_DEFINE_CLASSE(TLibConfigImpressao, TLibEscolhaImpressora, )
KV_DEFINE_CLASSE(TLibConfigImpressaoRave, TLibEscolhaImpressora, )

namespace {

// The routine lives in a function's static, built on first use, so a caller can install one during
// program start whatever the order in which globals are set up.
TAbreCadTipoImpressoras& RotinaCadTipoImpressoras() {
  static TAbreCadTipoImpressoras Rotina;
  return Rotina;
}

// Removes every colon, not just a trailing one: "LPT1:" becomes "LPT1".
std::string SemDoisPontos(std::string Texto) {
  std::erase(Texto, ':');
  return Texto;
}

TKvEditNum* CriaNumero(TComponent* Dono, TWinControl* Pai, const char* Nome, const char* Picture, int Left, int Top,
                       int Width) {
  auto* Edit = CriaControle<TKvEditNum>(Dono, Pai, Nome, "", Left, Top, Width, 21);
  Edit->AtribuiPicture(Picture);
  Edit->SetAceitaNegativos(false);
  return Edit;
}

const char* const SemImpressoras = "Não há impressoras instaladas neste computador";

}  // namespace

// The swap leaves the previous routine in the parameter, which is returned so that the caller can
// put it back later. An open dialog does not notice the change in its button, whose enabled state
// is set on construction.
TAbreCadTipoImpressoras InstalaAbreCadTipoImpressoras(TAbreCadTipoImpressoras Rotina) {
  std::swap(Rotina, RotinaCadTipoImpressoras());
  return Rotina;
}

// Asks the server for the settings stored under a printer driver's name. With no server connected,
// or no record for that name, the answer is a default TTipoImpressora, so the caller has to cope
// with a missing driver. Just the record the query opens on is read.
TTipoImpressora ConsultaTipoImpressora(const std::string& NomeDriver) {
  IAppServer* Servidor = KvAmbiente().RemoteServer;
  if (!Servidor) return {};
  TKvClientDataSet Consulta;
  Consulta.RemoteServer = Servidor;
  Consulta.ProviderName = "dspConsultaTipoImpressora";
  Consulta.Params.CreateParam(TFieldType::ftString, "NomeTipoImpressora").Value = TValor::Texto(NomeDriver);
  Consulta.Abre();
  TTipoImpressora Tipo;
  if (!Consulta.IsEmpty()) {
    Tipo.Driver = Consulta.FieldByName("FK_DRIVERIMPRESSORA").AsInteger();
    Tipo.Descricao = Consulta.FieldByName("DESCRICAO").AsString();
    Tipo.AvancoEsquerda = Consulta.FieldByName("AVANCOESQUERDA").AsInteger();
    Tipo.ComandoCorte = Consulta.FieldByName("COMANDOCORTE").AsString();
  }
  Consulta.Close();
  return Tipo;
}

TLibAguardeLendoPrinters::TLibAguardeLendoPrinters(TComponent* AOwner) : TForm(AOwner) {
  SetName("LibAguardeLendoPrinters");
  SetCaption("Lendo informações de Impressoras");
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetClientWidth(380);
  SetClientHeight(70);
  LbAguarde = CriaRotulo(this, this, "LbAguarde", "Aguarde...", 12, 12);
  LbMensagem = CriaRotulo(this, this, "LbMensagem",
                          "Capturando informações das impressoras instaladas neste computador.", 12, 38);
  // It keeps the focus while the printers are read.
  OnDeactivate = [this](TComponent*) {
    // Closing the window also deactivates it; the Visible test keeps a hidden window from being
    // shown again.
    if (Visible()) Show();
  };
  FinalizaCarga();
}

// Lays out what both dialogs share; ComDriver picks the larger size that leaves room for the print
// options. The buttons start 34 pixels above the bottom edge either way (330 - 296 and 170 - 136).
// FinalizaCarga is left to the derived constructors, which call it as their last step, once their
// own controls exist.
TLibEscolhaImpressora::TLibEscolhaImpressora(TComponent* AOwner, TKvPrinter& Impressora, bool ComDriver)
    : TForm(AOwner), FImpressora(Impressora) {
  SetName("LibConfigImpressao");
  SetCaption("Configurar Impressão");
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetClientWidth(ComDriver ? 470 : 400);
  SetClientHeight(ComDriver ? 330 : 170);
  GBImpressora = CriaControle<TGroupBox>(this, this, "GBImpressora", " Impressora ", 8, 4, ComDriver ? 454 : 384, 124);
  auto* LbNome = CriaRotulo(this, GBImpressora, "LbNome", "&Nome:", 10, 22);
  CBImpressoras = CriaControle<TComboBox>(this, GBImpressora, "CBImpressoras", "", 60, 18, 260, 21);
  LbNome->SetFocusControl(CBImpressoras);
  CBImpressoras->OnChange = [this](TComponent*) { AtualizaImpressora(); };
  CriaRotulo(this, GBImpressora, "LbTipoTitulo", "Tipo:", 10, 48);
  LbTipo = CriaRotulo(this, GBImpressora, "LbTipo", "", 60, 48);
  CriaRotulo(this, GBImpressora, "LbOndeTitulo", "Onde:", 10, 68);
  LbOnde = CriaRotulo(this, GBImpressora, "LbOnde", "", 60, 68);
  CriaRotulo(this, GBImpressora, "LbStatusTitulo", "Status:", 10, 88);
  LbStatus = CriaRotulo(this, GBImpressora, "LbStatus", "", 60, 88);
  const int TopoBotoes = ComDriver ? 296 : 136;
  BtnConfirma = CriaControle<TButton>(this, this, "BtnConfirma", "&Confirma", 8, TopoBotoes, 90, 25);
  BtnConfirma->SetDefault(true);
  // No modal result is set on this button, unlike on BtnCancela, because BtnConfirmaClick must
  // first accept the input.
  BtnConfirma->OnClick = [this](TComponent* Sender) { BtnConfirmaClick(Sender); };
  BtnCancela = CriaControle<TButton>(this, this, "BtnCancela", "C&ancela", 104, TopoBotoes, 90, 25);
  BtnCancela->SetCancel(true);
  BtnCancela->SetModalResult(mrCancel);
  SetActiveControl(CBImpressoras);
}

// Reads the printers on the first show only, so showing the dialog again keeps the list and the
// selection. Nothing is read while the printer group is disabled. AtualizaImpressora comes last,
// since it fills the labels from the entry CarregaImpressoras has selected.
void TLibEscolhaImpressora::DoShow() {
  TForm::DoShow();
  if (FAtivado || !GBImpressora->Enabled()) return;
  FAtivado = true;
  TLibAguardeLendoPrinters Aguarde(this);
  Aguarde.Show();
  CarregaImpressoras();
  Aguarde.Close();
  AtualizaImpressora();
}

// Rebuilds the list together with FTipos and FLocais, which share its indexes and must grow in
// step with it. The preselected entry is the printer already in use, or the default one when none
// is set. With printers A, B and C, a current name of B gives FPadrao 1, an unknown name falls
// back to 0, and an empty list leaves -1, no selection.
void TLibEscolhaImpressora::CarregaImpressoras() {
  CBImpressoras->Items().clear();
  FTipos.clear();
  FLocais.clear();
  const std::string Atual =
      FImpressora.NomeImpressora.empty() ? Imp::ImpressoraPadrao(ConfiguracaoImpressao()) : FImpressora.NomeImpressora;
  FPadrao = -1;
  for (const Imp::TImpressora& I : FImpressora.Impressoras()) {
    if (I.Nome == Atual) FPadrao = static_cast<int>(CBImpressoras->Items().size());
    CBImpressoras->Items().push_back(I.Nome);
    FTipos.push_back(I.Driver);
    FLocais.push_back(SemDoisPontos(I.Local));
  }
  if (FPadrao < 0 && !FTipos.empty()) FPadrao = 0;
  CBImpressoras->SetItemIndex(FPadrao);
}

std::string TLibEscolhaImpressora::ImpressoraEscolhida() const {
  const int I = CBImpressoras->ItemIndex();
  return I < 0 ? std::string() : CBImpressoras->Items()[I];
}

void TLibEscolhaImpressora::AtualizaImpressora() {
  const int I = CBImpressoras->ItemIndex();
  // Without a selection the index is -1, and the labels are blanked instead of reading outside the
  // vectors.
  const bool Valida = I >= 0 && I < static_cast<int>(FTipos.size());
  LbStatus->SetCaption(Valida && I == FPadrao ? "Impressora Padrão" : "");
  LbTipo->SetCaption(Valida ? FTipos[I] : "");
  LbOnde->SetCaption(Valida ? FLocais[I] : "");
}

// Closes the dialog as confirmed once there is a printer to choose, PodeConfirmar agrees and the
// required fields are filled. FConfirmado is set here alone, so Confirmado() tells a real
// confirmation from any other way of closing.
void TLibEscolhaImpressora::BtnConfirmaClick(TComponent*) {
  if (CBImpressoras->Items().empty()) {
    Mensagem(SemImpressoras, 1);
    return;
  }
  if (!PodeConfirmar() || !ValidaCamposObrigatorios(*this)) return;
  FConfirmado = true;
  SetModalResult(mrOk);
}

TLibConfigImpressao::TLibConfigImpressao(TComponent* AOwner, TKvPrinter& Impressora)
    : TLibEscolhaImpressora(AOwner, Impressora, true) {
  CriaRotulo(this, GBImpressora, "LbDriverTitulo", "Driver:", 220, 48);
  LbDriver = CriaRotulo(this, GBImpressora, "LbDriver", "", 270, 48);
  BtnPropriedades = CriaControle<TButton>(this, GBImpressora, "BtnPropriedades", "Propriedades", 330, 16, 110, 25);

  GBPaginas = CriaControle<TGroupBox>(this, this, "GBPaginas", " Controle de Páginas: ", 8, 132, 280, 100);
  RBTudo = CriaControle<TRadioButton>(this, GBPaginas, "RBTudo", "Tudo", 10, 20, 60, 17);
  RBPaginas = CriaControle<TRadioButton>(this, GBPaginas, "RBPaginas", "Paginas", 10, 44, 70, 17);
  CriaRotulo(this, GBPaginas, "LbDe", "de:", 84, 46);
  EDPaginaInicial = CriaNumero(this, GBPaginas, "EDPaginaInicial", "99999", 108, 42, 60);
  CriaRotulo(this, GBPaginas, "LbAte", "até:", 176, 46);
  EDPaginaFinal = CriaNumero(this, GBPaginas, "EDPaginaFinal", "99999", 206, 42, 60);
  CriaRotulo(this, GBPaginas, "LbPrimeiraPagina", "Número da primeira página do Relatório:", 10, 74);
  EDPrimeiraPagina = CriaNumero(this, GBPaginas, "EDPrimeiraPagina", "9999", 218, 70, 48);
  RBTudo->OnClick = [this](TComponent*) {
    // The click handler acts on the button that has just become checked. Going back to "Tudo"
    // discards a typed range and restores 1 to 9999.
    if (!RBTudo->Checked()) return;
    EDPaginaInicial->SetEnabled(false);
    EDPaginaFinal->SetEnabled(false);
    EDPaginaInicial->AtribuiAsInteger(1);
    EDPaginaFinal->AtribuiAsInteger(9999);
  };
  RBPaginas->OnClick = [this](TComponent*) {
    if (!RBPaginas->Checked()) return;
    EDPaginaInicial->SetEnabled(true);
    EDPaginaFinal->SetEnabled(true);
  };
  for (TKvEditNum* Edit : {EDPaginaInicial, EDPaginaFinal, EDPrimeiraPagina})
    Edit->SetOnValida([this](TComponent* Sender, bool& lValido) { ValidaPagina(Sender, lValido); });

  GBCompacta = CriaControle<TGroupBox>(this, this, "GBCompacta", " Compacta: ", 296, 132, 166, 46);
  RBCompactaSim = CriaControle<TRadioButton>(this, GBCompacta, "RBCompactaSim", "Sim", 10, 20, 60, 17);
  RBCompactaNao = CriaControle<TRadioButton>(this, GBCompacta, "RBCompactaNao", "Não", 84, 20, 60, 17);

  GBCopias = CriaControle<TGroupBox>(this, this, "GBCopias", "Cópias: ", 296, 184, 166, 48);
  CriaRotulo(this, GBCopias, "LbQtde", "Qtde:", 10, 22);
  EDCopias = CriaNumero(this, GBCopias, "EDCopias", "9999", 60, 18, 60);

  GBDestino = CriaControle<TGroupBox>(this, this, "GBDestino", " Destino:", 8, 238, 454, 48);
  CKVisualizar = CriaControle<TCheckBox>(this, GBDestino, "CKVisualizar", "&Visualizar", 10, 20, 96, 17);
  CKEmail = CriaControle<TCheckBox>(this, GBDestino, "CKEmail", "&e-mail", 116, 20, 80, 17);
  CKImpressora = CriaControle<TCheckBox>(this, GBDestino, "CKImpressora", "&Impressora", 206, 20, 100, 17);
  CKArquivo = CriaControle<TCheckBox>(this, GBDestino, "CKArquivo", "Ar&quivo", 316, 20, 90, 17);
  // Checked before the OnClick handlers are attached, so this initial state does not run
  // MarcaDestino.
  CKImpressora->SetChecked(true);
  for (TCheckBox* Caixa : {CKVisualizar, CKEmail, CKImpressora, CKArquivo})
    Caixa->OnClick = [this, Caixa](TComponent*) { MarcaDestino(Caixa); };
  CKEmail->SetEnabled(EnvioEmailDisponivel());

  BtnDefineDriver = CriaControle<TButton>(this, this, "BtnDefineDriver", "&Define Driver", 372, 296, 90, 25);
  BtnDefineDriver->SetEnabled(static_cast<bool>(RotinaCadTipoImpressoras()));
  BtnDefineDriver->OnClick = [this](TComponent*) {
    RotinaCadTipoImpressoras()(this, LbTipo->Caption());
    AtualizaImpressora();
  };
  OnCloseQuery = [this](TComponent*, bool& PodeFechar) {
    // A disabled BtnCancela marks a printout that must be made: the window then closes with mrOk
    // and in no other way.
    if (ModalResult() == mrOk || BtnCancela->Enabled()) return;
    Mensagem("Impressão obrigatória...", 2);
    PodeFechar = false;
  };
  FinalizaCarga();
}

// The base step must run first, because the driver lookup uses the type name it puts into LbTipo.
// Each call queries the server again. The driver number goes into FImpressora at once, whereas the
// printer's name waits for PodeConfirmar.
void TLibConfigImpressao::AtualizaImpressora() {
  TLibEscolhaImpressora::AtualizaImpressora();
  FTipo = ConsultaTipoImpressora(LbTipo->Caption());
  LbDriver->SetCaption(FTipo.Driver ? FTipo.Descricao : "Indefinido");
  FImpressora.DriverImpressora = FTipo.Driver;
}

// Keeps the destinations consistent: the printer excludes the other three, which may be combined
// with one another. Ticking the file also ticks the preview, and ticking e-mail fixes the copies
// at 1 and locks the field. So from "Impressora", ticking "Arquivo" leaves file and preview
// marked.
void TLibConfigImpressao::MarcaDestino(TCheckBox* Caixa) {
  // SetChecked below can raise the other boxes' OnClick and come back here; the flag ends such
  // nested calls before they undo the change in progress.
  if (FMarcando) return;
  FMarcando = true;
  const bool Marcada = Caixa->Checked();
  if (Caixa == CKImpressora && Marcada) {
    for (TCheckBox* Outra : {CKVisualizar, CKEmail, CKArquivo}) Outra->SetChecked(false);
    EDCopias->SetEnabled(GBCopias->Enabled());
  } else if (Caixa == CKArquivo) {
    if (Marcada) {
      CKImpressora->SetChecked(false);
      CKVisualizar->SetChecked(true);
    } else {
      EDCopias->SetEnabled(!CKEmail->Checked());
    }
  } else if (Caixa == CKEmail) {
    if (Marcada) {
      CKImpressora->SetChecked(false);
      EDCopias->AtribuiAsInteger(1);
    }
    EDCopias->SetEnabled(!Marcada);
  } else if (Caixa == CKVisualizar && Marcada) {
    CKImpressora->SetChecked(false);
  }
  FMarcando = false;
}

// Checks a page field against the number of the first page, and the final page against the initial
// one; equal numbers pass. With a first page of 5, an initial page of 3 is refused, and with an
// initial page of 8 so is a final page of 6. A refused entry gets a message and lValido false.
void TLibConfigImpressao::ValidaPagina(TComponent* Sender, bool& lValido) {
  const auto Primeira = EDPrimeiraPagina->LeAsInteger();
  const auto Inicial = EDPaginaInicial->LeAsInteger();
  const auto Final = EDPaginaFinal->LeAsInteger();
  // Changing either end of the range selects "Paginas" by itself; an unchanged value leaves the
  // choice alone.
  if (Sender != EDPrimeiraPagina && static_cast<TKvEditNum*>(Sender)->LeAsFloat() !=
                                        static_cast<TKvEditNum*>(Sender)->ValorEntrada())
    RBPaginas->SetChecked(true);
  const char* Erro = nullptr;
  if (Sender == EDPaginaInicial && Inicial < Primeira)
    Erro = "Página Inicial menor que Número da Primeira Página.";
  else if (Sender == EDPaginaFinal && Final < Primeira)
    Erro = "Página Final menor que Número da Primeira Página.";
  else if (Sender == EDPaginaFinal && Final < Inicial)
    Erro = "Página Inicial maior que Página Final";
  if (!Erro) return;
  Mensagem(Erro, 1);
  lValido = false;
}

bool TLibConfigImpressao::PodeConfirmar() {
  if (!CKVisualizar->Checked() && !CKEmail->Checked() && !CKImpressora->Checked() && !CKArquivo->Checked()) {
    if (CKImpressora->CanFocus()) FocusControl(CKImpressora);
    Mensagem("Selecione um Destino", 1);
    return false;
  }
  // The name is stored only for a run to the printer; for the other destinations FImpressora keeps
  // the name it had.
  if (CKImpressora->Checked()) FImpressora.NomeImpressora = ImpressoraEscolhida();
  return true;
}

TLibConfigImpressaoRave::TLibConfigImpressaoRave(TComponent* AOwner, TKvPrinter& Impressora)
    : TLibEscolhaImpressora(AOwner, Impressora, false) {
  // Replaces the name given by the base constructor, so the two dialogs have different names.
  SetName("LibConfigImpressaoRave");
  FinalizaCarga();
}

// Runs the plain printer choice by itself. The list is rebuilt first, so the test for an empty one
// reflects the printers installed now. NomeImpressora and the shared printer object change only
// after a confirmation; on false both names are as they were.
bool SelecionaImpressoraMotor(std::string& NomeImpressora) {
  TKvPrinter& Impressora = ObtemImpressora();
  Impressora.RecriaImpressoras();
  if (Impressora.Impressoras().empty()) {
    Mensagem(std::string(SemImpressoras) + "...\r\nImpressão não pode ser realizada.", 1);
    return false;
  }
  TLibConfigImpressaoRave Dialogo(nullptr, Impressora);
  ExibeModal(Dialogo);
  if (!Dialogo.Confirmado()) return false;
  NomeImpressora = Dialogo.ImpressoraEscolhida();
  Impressora.NomeImpressora = NomeImpressora;
  return true;
}
