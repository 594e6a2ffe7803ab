/*
 * Runs a text report from the configuration dialog to the finished output. Imprime ties the shared
 * printer object's events to this component, prepares the run, calls the caller's RotinaImpressao
 * once per copy and closes the document; after that it shows previews, opens the file or sends the
 * e-mail. While the routine prints, the printer calls back for cancel checks, headers, page
 * breaks, progress and the output file name. Several settings are held both here and in the
 * printer and have to be kept equal.
 */
#include "Lib/printing/KvRelatorio.h"

#include <stdlib.h>

#include <mutex>
#include <optional>

#include "Lib/controls/CLibCustomEditNum.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoes.h"
#include "Lib/printing/FViewTexto.h"
#include "Lib/printing/FVisualizacao.h"
#include "Lib/printing/KvPrinter.h"
#include "Lib/printing/LibCancelaImpressao.h"
#include "Lib/printing/LibConfigImpressao.h"
#include "Lib/printing/LibSalvaArquivo.h"
#include "Lib/printing/SaidaDocumento.h"
#include "platform/base/Texto.h"
#include "platform/funcoes/LibFuncoesArquivo.h"
#include "platform/funcoes/LibFuncoesTexto.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/os/IniFile.h"
#include "platform/os/Processo.h"
#include "platform/report/Visualizacao.h"
#include "platform/ui/Forms.h"

KV_DEFINE_CLASSE(TKvRelatorio, TComponent, )


namespace {

// Built on first use, so a routine can be installed during static initialisation of another file,
// whatever the order.
TEnviaEmail& RotinaEmail() {
  static TEnviaEmail Rotina;
  return Rotina;
}

const char* const SemFila = "Não há impressoras instaladas neste computador...\r\nImpressão não pode ser realizada.";

// While a preview run goes on, the pages sent to the viewer are kept.
class TColetaPrevias {
public:
  // The list is emptied even when inactive, so pages of an earlier run do not reappear. The
  // installed viewer keeps a reference to Previas, which therefore has to outlive this object.
  TColetaPrevias(bool Ativa, std::vector<std::pair<Rel::TDocumento, std::string>>& Previas) : FAtiva(Ativa) {
    Previas.clear();
    if (FAtiva)
      FAnterior = Rel::InstalaVisualizador(
          [&Previas](const Rel::TDocumento& D, const std::string& Titulo) { Previas.emplace_back(D, Titulo); });
  }
  ~TColetaPrevias() {
    // Puts the earlier viewer back, also when an exception ends the run.
    if (FAtiva) Rel::InstalaVisualizador(std::move(FAnterior));
  }
  // A copy would put the earlier viewer back a second time.
  TColetaPrevias(const TColetaPrevias&) = delete;
  TColetaPrevias& operator=(const TColetaPrevias&) = delete;

private:
  const bool FAtiva;
  Rel::TVisualizador FAnterior;
};

// The modes in which InicioPagina and ImprimeRodape print nothing; 8 is not among them.
bool ModoFiscal(std::uint8_t Modo) { return (Modo >= 2 && Modo <= 7) || Modo == 9; }

// The text centred in Largura characters filled with Enchimento; the odd
// character goes to the right.
std::string Centraliza(const std::string& Texto, size_t Largura, char Enchimento) {
  // Counts characters, not bytes, so an accented letter takes one place. Five characters in a
  // width of 10 get 2 fillers on the left and 3 on the right; a text that is too long comes back
  // uncut.
  const size_t Tamanho = Utf8::Tamanho(Texto);
  if (Tamanho >= Largura) return Texto;
  const size_t Esquerda = (Largura - Tamanho) / 2;
  return std::string(Esquerda, Enchimento) + Texto + std::string(Largura - Tamanho - Esquerda, Enchimento);
}

// Zeros(7, 4) gives "0007"; a number with more digits than asked stays whole.
std::string Zeros(int Numero, int Digitos) {
  std::string Texto = std::to_string(Numero);
  return Texto.size() >= static_cast<size_t>(Digitos) ? Texto : std::string(Digitos - Texto.size(), '0') + Texto;
}

std::string Substitui(std::string Texto, const std::string& De, const std::string& Para) {
  // The search goes on behind the inserted text, so a Para that contains De is not replaced again.
  // De must not be empty: it would match at each position and the loop would not end.
  for (size_t P = Texto.find(De); P != std::string::npos; P = Texto.find(De, P + Para.size()))
    Texto.replace(P, De.size(), Para);
  return Texto;
}

bool TerminaCom(const std::string& Texto, const std::string& Fim) {
  // The length test comes first, because the unsigned subtraction would wrap around for a shorter
  // text.
  return Texto.size() >= Fim.size() && Texto.compare(Texto.size() - Fim.size(), Fim.size(), Fim) == 0;
}

}  // namespace

TEnviaEmail InstalaEnviaEmail(TEnviaEmail Rotina) {
  // After the swap the parameter holds the previous routine, which the caller gets back and can
  // reinstall. Installing an empty one makes EnvioEmailDisponivel answer false.
  std::swap(Rotina, RotinaEmail());
  return Rotina;
}

bool EnvioEmailDisponivel() { return static_cast<bool>(RotinaEmail()); }

std::string EnderecoDownloadLeitor() {
  return TIniFile(KvAmbiente().CaminhoArquivoIni())
      .ReadString("Client", "EnderecoKovraReader", "https://www.kovra.com.br/kovrareader");
}

// One folder per process, made on the first call. Concurrent callers wait for it, and if making it
// raises, the next call tries again.
std::string PastaTemporariaUsuario() {
  static std::once_flag Feito;
  static std::string Pasta;
  std::call_once(Feito, [] {
    std::string Modelo = PastaTemporaria() + "kovra-XXXXXX";
    // mkdtemp replaces the X characters inside Modelo itself, so the string holds the real folder
    // name afterwards.
    if (!mkdtemp(Modelo.data())) throw EKvImpressao("Pasta temporária não pode ser criada.");
    Pasta = Modelo + "/";
  });
  return Pasta;
}

TKvRelatorio::TKvRelatorio(TComponent* AOwner) : TComponent(AOwner) {
  // This is the shared printer, so merely creating a report component resets the page interval in
  // use.
  TKvPrinter& P = ObtemImpressora();
  P.PrimeiraPagina = 1;
  P.UltimaPagina = 9999;
}

// The events capture this, and the printer outlives the component, so they must not stay tied. It
// clears whatever is tied, even by another report; Imprime ties its own again on each run.
TKvRelatorio::~TKvRelatorio() {
  TKvPrinter& P = ObtemImpressora();
  P.OnAntesImprimir = nullptr;
  P.OnAntesNovaPagina = nullptr;
  P.OnInicioPagina = nullptr;
  P.OnNovaLinha = nullptr;
  P.OnAvancaLinha = nullptr;
  P.OnAposNovaPagina = nullptr;
  P.OnPedeArquivo = nullptr;
}

void TKvRelatorio::LigaEventos() {
  TKvPrinter& P = ObtemImpressora();
  P.OnAntesImprimir = [this](bool& Cancela) { VerificaCancelamento(Cancela); };
  P.OnAntesNovaPagina = [this](bool& Cancela) { VerificaCancelamento(Cancela); };
  P.OnInicioPagina = [this](bool& Imprimiu) { Imprimiu = InicioPagina(); };
  P.OnNovaLinha = [this] { MostraLinha(); };
  P.OnAvancaLinha = [this](bool& Para) { QuebraPagina(Para); };
  P.OnAposNovaPagina = [this] { MostraPagina(); };
  P.OnPedeArquivo = [this] { return PedeArquivo(); };
  P.Exportacao = Exportacao;
  P.PerguntaArquivo = PerguntaArquivo;
  P.ArquivoSaida = ArquivoRelatorio;
}

bool TKvRelatorio::Imprime() {
  LigaEventos();
  TKvPrinter& P = ObtemImpressora();
  // Takes effect on each way out of Imprime, early returns and exceptions included. The printer
  // mode and the company header text therefore hold for one run and have to be set again before
  // the next.
  struct TFim {
    TKvRelatorio& R;
    ~TFim() {
      ObtemImpressora().Modo = 0;
      R.TextoCabecalhoEmpresa.clear();
    }
  } Fim{*this};
  if (!RotinaImpressao) {
    Mensagem("Rotina de Impressão não especificada.", 1);
    return false;
  }
  if (SomenteEmail && !EnvioEmailDisponivel()) {
    Mensagem("O envio de e-mail ainda não está disponível.", 2);
    return false;
  }
  if (!Prepara()) return false;
  // Created after Prepara, which decides P.Previa, and held in an optional so that it can be ended
  // before the function returns.
  std::optional<TColetaPrevias> Coleta(std::in_place, P.Previa, FPrevias);
  try {
    if (ParaEmail) {
      // Emptied first, so that addresses from an earlier run are not used when the handler leaves
      // them alone.
      Email.clear(), EmailCC.clear(), EmailCCO.clear();
      if (OnInputEmail) OnInputEmail(Email, EmailCC, EmailCCO);
    }
    // A handler that sets this skips the copies, but the document is still closed and the steps
    // after Encerra still run.
    bool lInterrompe = false;
    if (OnBeforeReset) OnBeforeReset(lInterrompe);
    if (!lInterrompe) {
      if (ReiniciaImpressora) P.IniciaImpressora();
      if (OnAfterReset) OnAfterReset();
      for (int Copia = 1; Copia <= Copias; ++Copia) {
        P.CopiaAtual = Copia;
        if (!IniciaCopia(Copia)) continue;
        InicioPagina();
        RotinaImpressao();
      }
    }
    // The page counts as closed when its footer was printed and nothing followed. The order of the
    // tests matters: ImprimeRodape prints the footer as a side effect, so it must not be reached
    // for a closed page. FQuebrando keeps QuebraPagina out while the page is ended.
    if (!FPaginaFechada && ImprimeRodape() && ForcaEjectFimRelatorio) {
      FQuebrando = true;
      P.NovaPagina();
      FQuebrando = false;
    }
  } catch (...) {
    // The error may have come from within the page end above; a flag left set would switch off
    // page breaks in the next run.
    FQuebrando = false;
    Encerra();
    throw;
  }
  // Closing comes before showing and sending, which need the finished file and the list of
  // generated files.
  Encerra();
  // The earlier viewer has to be back before MostraPrevias, or the pages would be collected again
  // instead of shown.
  Coleta.reset();
  MostraPrevias();
  MostraArquivo();
  EnviaPorEmail();
  return true;
}

bool TKvRelatorio::Prepara() {
  TKvPrinter& P = ObtemImpressora();
  // With SemConfiguracao the printer keeps the settings it has: no clearing, no dialog, and its
  // number of copies stays untouched.
  if (!SemConfiguracao) {
    FPaginaFechada = false;
    P.Limpa();
    P.Paisagem = Paisagem;
    if (!ConfiguraImpressao()) return false;
  }
  // Has to follow the dialog, whose choice of file, viewing or e-mail decides whether a preview is
  // needed.
  if (!DefinePrevia()) return false;
  // An export overrides earlier choices: one copy to a file, numbered from page 1, with no e-mail.
  if (Exportacao) {
    P.ParaArquivo = ParaArquivo = true;
    NumeroPrimeiraPagina = 1;
    ImprimeApenasSelecao = false;
    Copias = 1;
    P.ParaEmail = ParaEmail = false;
  }
  if (!SemConfiguracao) P.Copias = Copias;
  if (!P.IniciaDocumento(NomeFilaImpressao)) return false;
  if (!FCancelaImpressao) FCancelaImpressao = std::make_unique<TLibCancelaImpressao>(Application().MainForm());
  FCancelaImpressao->LbNomeRelatorio->SetCaption(NomeFilaImpressao);
  FCancelaImpressao->DefineExportacao(Exportacao);
  FCancelaImpressao->Show();
  return true;
}

bool TKvRelatorio::ConfiguraImpressao() {
  TKvPrinter& P = ObtemImpressora();
  P.RecriaImpressoras();
  if (!UsaTelaConfiguracao || Exportacao) return true;
  // With no printer to choose, the dialog is skipped and the run becomes a preview or is refused.
  if (P.SemImpressoras() && !SomenteEmail) return DefinePrevia();
  TLibConfigImpressao Config(nullptr, P);
  PreencheConfiguracao(Config);
  // An e-mail run fills the dialog without showing it, so LeConfiguracao reads its settings from
  // the same controls in both cases.
  if (SomenteEmail)
    Config.AtualizaImpressora();
  else if (ExibeModal(Config) != mrOk || !Config.Confirmado())
    return false;
  LeConfiguracao(Config);
  return true;
}

bool TKvRelatorio::DefinePrevia() {
  TKvPrinter& P = ObtemImpressora();
  // A preview is the last resort, when there is no printer and no other output was chosen.
  P.Previa = !Exportacao && !P.ParaArquivo && !P.Visualizar && !P.ParaEmail && P.SemImpressoras();
  // Raw printing is not previewed: the run is refused with a message. Prepara calls this method
  // again after the configuration, but a refusal there has already ended the run, so the message
  // appears once.
  if (!P.Previa || !ImpressaoBruta) return true;
  P.Previa = false;
  Mensagem(SemFila, 1);
  return false;
}

void TKvRelatorio::PreencheConfiguracao(TLibConfigImpressao& Config) {
  const TKvPrinter& P = ObtemImpressora();
  Config.CarregaImpressoras();
  if (P.ParaArquivo || Exportacao) Config.CKArquivo->SetChecked(true);
  Config.EDPrimeiraPagina->AtribuiAsInteger(NumeroPrimeiraPagina);
  (ImprimeApenasSelecao ? Config.RBPaginas : Config.RBTudo)->SetChecked(true);
  Config.EDPaginaInicial->AtribuiAsInteger(P.PrimeiraPagina);
  Config.EDPaginaFinal->AtribuiAsInteger(P.UltimaPagina);
  Config.EDPaginaInicial->SetEnabled(false);
  Config.EDPaginaFinal->SetEnabled(false);
  (Compacta ? Config.RBCompactaSim : Config.RBCompactaNao)->SetChecked(true);
  Config.EDCopias->AtribuiAsInteger(Copias);
  for (TCheckBox* Caixa : {Config.CKArquivo, Config.CKImpressora}) Caixa->SetEnabled(!Exportacao);
  Config.CKEmail->SetEnabled(!Exportacao && EnvioEmailDisponivel());
  const bool Intervalo = PermiteIntervalo && !Exportacao;
  for (TControl* Controle : std::initializer_list<TControl*>{Config.EDPrimeiraPagina, Config.RBTudo, Config.RBPaginas})
    Controle->SetEnabled(Intervalo);
  Config.GBPaginas->SetEnabled(Intervalo);
  Config.GBCompacta->SetEnabled(PermiteCompactar && !Exportacao);
  Config.GBCopias->SetEnabled(PermiteCopias && !Exportacao);
  Config.EDCopias->SetEnabled(PermiteCopias && !Exportacao);
  Config.BtnCancela->SetEnabled(!ImpressaoObrigatoria);
  // Stands last because it overrides the marks set above, such as the file box ticked from
  // P.ParaArquivo.
  if (SomenteEmail) {
    Config.CKImpressora->SetChecked(false);
    Config.CKArquivo->SetChecked(false);
    Config.CKVisualizar->SetChecked(false);
    Config.CKEmail->SetChecked(true);
  }
}

void TKvRelatorio::LeConfiguracao(const TLibConfigImpressao& Config) {
  TKvPrinter& P = ObtemImpressora();
  P.NomeImpressora = Config.ImpressoraEscolhida();
  // File, viewing and e-mail choices go to both objects: the printer's copies serve DefinePrevia
  // and PedeArquivo, the component's serve the steps after the document is closed.
  P.ParaArquivo = ParaArquivo = Config.CKArquivo->Checked();
  P.Visualizar = Visualizar = Config.CKVisualizar->Checked();
  P.ParaEmail = ParaEmail = Config.CKEmail->Checked();
  const TTipoImpressora& Tipo = Config.TipoImpressora();
  P.DriverImpressora = Tipo.Driver;
  P.SemRetornoCarro = Tipo.Driver == 0 || Tipo.Driver == 7 || Tipo.Driver == 8;
  P.MargemEsquerda = Tipo.Driver ? Tipo.AvancoEsquerda : 6;
  P.ComandoCorte = Tipo.ComandoCorte;
  P.DefineTipoImpressora(Tipo.Driver);
  NumeroPrimeiraPagina = static_cast<std::uint16_t>(Config.EDPrimeiraPagina->LeAsInteger());
  ImprimeApenasSelecao = !Config.RBTudo->Checked();
  // With RBTudo marked the two page fields are ignored and the interval is opened to 1 to 99999.
  P.PrimeiraPagina = ImprimeApenasSelecao ? static_cast<int>(Config.EDPaginaInicial->LeAsInteger()) : 1;
  P.UltimaPagina = ImprimeApenasSelecao ? static_cast<int>(Config.EDPaginaFinal->LeAsInteger()) : 99999;
  Compacta = Config.RBCompactaSim->Checked();
  Copias = static_cast<std::uint16_t>(Config.EDCopias->LeAsInteger());
}

bool TKvRelatorio::IniciaCopia(int Copia) {
  TKvPrinter& P = ObtemImpressora();
  // Each copy starts again at the same number, so all copies are numbered alike.
  P.Pagina = NumeroPrimeiraPagina;
  P.AtribuiPosicao(0, 0);
  if (FCancelaImpressao) {
    FCancelaImpressao->MostraCopia(Copia, Copias);
    FCancelaImpressao->MostraPagina(P.Pagina);
    FCancelaImpressao->MostraLinha(0);
  }
  // Taken once and then kept, so the headers carry one date even when printing passes midnight or
  // the component is used again. A date set by the caller is respected; the hour is read anew for
  // each header.
  if (Data == 0) Data = Date();
  try {
    if (ReiniciaImpressora) P.IniciaImpressora();
    // QuebraPagina measures against this line, so it has to follow the orientation of the run.
    LinhaRodape = Paisagem ? LinhasPaginaPaisagem : LinhasPaginaRetrato;
    P.LinhasPorPagina = LinhaRodape;
    P.Paisagem = Paisagem;
    if (ReiniciaImpressora) Compacta ? P.LigaCompactado() : P.DesligaCompactado();
  } catch (const std::exception& E) {
    // Callers see one exception type for printer failures; the original text is kept after the
    // carriage return.
    throw EKvImpressao(std::string("Ocorreu um erro de impressão.\r") + E.what());
  }
  return true;
}

// The answer tells the printer whether a header was printed. In an export only the caller's own
// header can appear.
bool TKvRelatorio::InicioPagina() {
  if (ModoFiscal(ObtemImpressora().Modo)) return false;
  bool Imprimiu = false;
  if (CabecalhoPadrao && !Exportacao) {
    ImprimeCabecalho();
    Imprimiu = true;
  }
  if (CabecalhoUsuario) {
    CabecalhoUsuario();
    Imprimiu = true;
  }
  return Imprimiu;
}

void TKvRelatorio::ImprimeCabecalho() {
  if (Exportacao) return;
  TKvPrinter& P = ObtemImpressora();
  const TKvAmbiente& A = KvAmbiente();
  // The last usable column count of the header; the fields on the right are placed by counting
  // back from it.
  const int W = Paisagem ? (Relatorio132Colunas ? 191 : 111) : (Relatorio132Colunas ? 131 : 79);
  const auto Na = [&P](int Linha, int Coluna, const std::string& Texto) {
    P.ImprimeNaPosicao(static_cast<std::uint16_t>(Linha), static_cast<std::uint16_t>(Coluna), true, Texto);
  };
  Na(LinhaInicialCabecalho, 0,
     Centraliza("[ " + Zeros(A.CodigoEmpresa, 4) + " - " + A.NomeEmpresa + " ]", static_cast<size_t>(W), '-'));
  // The second line is taken from where the printer really stands after the first, not computed
  // from LinhaInicialCabecalho.
  P.Posiciona(static_cast<std::uint16_t>(P.Linha + 1), 0, true);
  const int Segunda = P.Linha;
  if (A.CodigoEmpresa != 0) Na(Segunda, 0, TextoCabecalhoEmpresa);
  const std::string Dia = FormatDateTime("dd/mm/yy", Data);
  const std::string Hora = FormatDateTime("hh:nn", Now());
  const std::string Pagina = Zeros(P.Pagina, 4);
  // The narrow page needs short labels to fit: the date takes columns 51 to 61, the hour 63 to 70
  // and the page 72 to 78, the last of the 79 columns counted from 0. The wide form ends at its
  // last column in the same way.
  if (W == 79) {
    Na(Segunda, W - 28, "Dt:" + Dia);
    Na(Segunda, W - 16, "Hr:" + Hora);
    Na(Segunda, W - 7, "Pg:" + Pagina);
  } else {
    Na(Segunda, W - 45, "Data: " + Dia);
    Na(Segunda, W - 27, "Hora: " + Hora);
    Na(Segunda, W - 12, "Pagina: " + Pagina);
  }
  Na(Segunda + 1, 0, TituloCabecalho);
  const std::string Sistema = "[ " + A.NomeSistema + " v." + A.Versao + " - Kovra System" + " ]";
  // Dashes push the text to the right edge: 50 characters in a width of 79 get 29 dashes. A text
  // wider than the line is printed uncut, without dashes.
  const size_t Tamanho = Utf8::Tamanho(Sistema);
  Na(Segunda + 2, 0, (Tamanho < static_cast<size_t>(W) ? std::string(W - Tamanho, '-') : "") + Sistema);
}

void TKvRelatorio::QuebraPagina(bool& Para) {
  if (Exportacao || FQuebrando) return;
  TKvPrinter& P = ObtemImpressora();
  const bool NoRodape =
      !P.SemQuebra && RodapePadrao && P.Linha + LinhasAReservar + LinhasResevarRodape >= LinhaRodape;
  // When the printer is moving back up, the page is broken even if SemQuebra is set or the footer
  // is far off.
  if (!P.Retrocedendo && !NoRodape) return;
  // The footer and the page end print lines of their own.
  FQuebrando = true;
  // The footer goes first so that it lands on the page being ended. FQuebrando is cleared on an
  // error too, or later pages would no longer break.
  try {
    ImprimeRodape();
    P.NovaPagina();
  } catch (...) {
    FQuebrando = false;
    throw;
  }
  FQuebrando = false;
  Para = true;
}

bool TKvRelatorio::ImprimeRodape() {
  TKvPrinter& P = ObtemImpressora();
  if (ModoFiscal(P.Modo)) return false;
  bool Fechou = false;
  if (RodapeUsuario) {
    // The caller's footer closes the page only if it leaves line, column and page as they were;
    // RodapePadrao closes it in either case.
    const int Linha = P.Linha, Coluna = P.Coluna, Pagina = P.Pagina;
    RodapeUsuario();
    Fechou = Linha == P.Linha && Coluna == P.Coluna && Pagina == P.Pagina;
  }
  if (RodapePadrao) Fechou = true;
  if (Fechou) FPaginaFechada = true;
  return Fechou;
}

void TKvRelatorio::VerificaCancelamento(bool& Cancela) {
  // Something is about to be printed, so a page closed by its footer counts as open again.
  FPaginaFechada = false;
  // Pending window events are handled before the flag is read, so a click on cancel takes effect
  // at this very check.
  Application().ProcessMessages();
  Cancela = KvAmbiente().ImpressaoCancelada;
}

void TKvRelatorio::MostraLinha() {
  if (!FCancelaImpressao) return;
  FCancelaImpressao->MostraLinha(ObtemImpressora().Linha);
  Application().ProcessMessages();
}

void TKvRelatorio::MostraPagina() {
  if (!FCancelaImpressao) return;
  FCancelaImpressao->MostraPagina(ObtemImpressora().Pagina);
  FCancelaImpressao->MostraLinha(0);
}

// Mode 0 gives "txt", or "pdf" for e-mail. Mode 1 by e-mail follows the station: "NDR" gives
// "ndr", while an empty type or "TXT" gives "pdf". Other modes give "pdf".
std::string ExtensaoArquivoRelatorio(int Modo, bool ParaEmail, const std::string& TipoEstacao) {
  const std::string Tipo = Utf8::Minusculas(TipoEstacao);
  if (Modo == 0) return ParaEmail ? "pdf" : "txt";
  if (Modo == 1 && ParaEmail && !Tipo.empty() && Tipo != "txt") return Tipo;
  return "pdf";
}

bool TKvRelatorio::PedeArquivo() {
  TKvPrinter& P = ObtemImpressora();
  std::string Nome = NomeFilaImpressao;
  if (Nome.empty()) Nome = Exportacao ? "KvExportacao" : "KvRelatorio";
  const std::string Tipo = Utf8::Maiusculas(KvAmbiente().ExtensaoRelatorio());
  const std::string Extensao = ExtensaoArquivoRelatorio(P.Modo, P.ParaEmail, Tipo);
  std::string Filtro;
  int Indice = 1;
  switch (P.Modo) {
    case 0:
      Filtro =
          "Documento de Texto (TXT)|*.txt|Rave Report (NDR)|*.ndr|Acrobat Reader(PDF)|*.pdf|Imagem (JPEG)|*.jpg";
      // The index counts the entries of Filtro from 1, so both have to change together.
      Indice = Tipo == "NDR" ? 2 : Tipo == "PDF" ? 3 : Tipo == "JPG" ? 4 : 1;
      break;
    case 1:
      Filtro = "Acrobat Reader(PDF)|*.pdf|Rave Report (NDR)|*.ndr|Imagem (JPEG)|*.jpg";
      break;
    case 7: Filtro = "Acrobat Reader(PDF)|*.pdf|"; break;
    default: Filtro = "Acrobat Reader(PDF)|*.pdf|Rave Report (NDR)|*.ndr";
  }
  // Output meant only for viewing or e-mail goes to the temporary folder without asking. Runs with
  // the same queue name and extension in one process share the same path.
  if (!P.ParaArquivo) {
    P.ArquivoSaida = ArquivoRelatorio = PastaTemporariaUsuario() + LimpaNomeArquivo(Nome) + "." + Extensao;
    return true;
  }
  TLibSalvaArquivo Dialogo(nullptr, "Imprimir no arquivo:", Filtro, Indice, Extensao, Nome);
  std::string Arquivo;
  // On a refusal the file names held here and in the printer stay as they were, and the printer
  // receives false.
  if (!SalvaArquivoSobrepondo(Dialogo, Arquivo)) return false;
  P.ArquivoSaida = ArquivoRelatorio = Arquivo;
  return true;
}

void TKvRelatorio::Encerra() {
  // A destructor does this so that the window closes and the cancel flag is cleared even if
  // finishing the document raises. A flag left set would cancel the next run at its first check.
  struct TFim {
    TKvRelatorio& R;
    ~TFim() {
      if (R.FCancelaImpressao) R.FCancelaImpressao->Close();
      R.FCancelaImpressao.reset();
      KvAmbiente().ImpressaoCancelada = false;
    }
  } Fim{*this};
  ObtemImpressora().FinalizaDocumento(FArquivosGerados);
}

void TKvRelatorio::MostraPrevias() {
  // Moved to a local list, so the loop does not depend on FPrevias if a viewer leads to another
  // run, which would clear it.
  const auto Previas = std::move(FPrevias);
  FPrevias.clear();
  for (const auto& [Documento, Titulo] : Previas)
    Rel::Visualiza(Documento, Titulo.empty() ? NomeFilaImpressao : Titulo);
}

void TKvRelatorio::MostraArquivo() {
  if (!ParaArquivo && !Visualizar) return;
  // An export asks each time, with no as the default answer, and the reply replaces the earlier
  // Visualizar.
  if (Exportacao) Visualizar = Mensagem("Visualizar Arquivo Exportado ?", 3, bmNao) == mrYes;
  if (!Visualizar) return;
  // The extension chooses the program, and one that is not listed opens nothing. Of several JPEG
  // pages only the first is opened: "a.jpg@@@b.jpg" gives "a.jpg".
  const std::string Extensao = ExtensaoMinuscula(ArquivoRelatorio);
  if (Extensao == ".txt")
    AbreFViewTexto(Owner(), ArquivoRelatorio);
  else if (Extensao == ".ndr")
    AbreFVisualizacao(Owner(), ArquivoRelatorio);
  else if (Extensao == ".pdf")
    AbreComProgramaDoSistema(ArquivoRelatorio);
  else if (Extensao == ".jpg")
    AbreComProgramaDoSistema(FArquivosGerados.empty() ? ArquivoRelatorio
                                                      : FArquivosGerados.substr(0, FArquivosGerados.find("@@@")));
}

void TKvRelatorio::EnviaPorEmail() {
  if (!ParaEmail) return;
  if (!EnvioEmailDisponivel()) return;
  std::string Corpo = CorpoEmail;
  // The recipient needs a reader for this format, so the message tells where to get it, set apart
  // from the caller's text by a blank line.
  if (ExtensaoMinuscula(ArquivoRelatorio) == ".ndr") {
    if (!Corpo.empty()) Corpo += "\r\r";
    Corpo += std::string("Use o KovraReader para visualizar o arquivo anexado.\rSe desejar, baixe-o gratuitamente em ") +
             EnderecoDownloadLeitor();
  }
  // When the output gave several page files, their list replaces the single name, so all pages are
  // attached.
  std::string Anexos = FArquivosGerados.empty() ? ArquivoRelatorio : FArquivosGerados;
  if (!OutrosAnexosEmail.empty()) {
    // Avoids an empty entry when the list already ends with the separator. Report "r.pdf" with
    // "x.pdf;y.pdf" becomes "r.pdf@@@x.pdf@@@y.pdf".
    if (!TerminaCom(Anexos, "@@@")) Anexos += "@@@";
    Anexos += Substitui(OutrosAnexosEmail, ";", "@@@");
  }
  // The routine receives one attachment per line, and the queue name serves as subject when none
  // was given.
  RotinaEmail()(Email, EmailCC, EmailCCO, false, Substitui(Anexos, "@@@", "\r\n"), Corpo,
                AssuntoEmail.empty() ? NomeFilaImpressao : AssuntoEmail);
}
