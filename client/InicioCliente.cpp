/*
 * Brings the client from process start to a logged-in main form. IniciaUnidades installs the
 * callbacks and fills the environment record that KvAmbiente() returns; it reports a refusal only
 * through that record's closing flag, which ExecutaCliente tests before it builds the main form.
 * IniciaSessao is not called from here: the main form's first show calls it, inside the ShowModal
 * of ExecutaCliente.
 */
#include "client/InicioCliente.h"

#include <filesystem>

#include "Lib/core/ArquivoIniCliente.h"
#include "Lib/core/DMClient.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibEmail.h"
#include "platform/funcoes/LibFuncoesArquivo.h"
#include "Lib/core/LibFuncoesSistema.h"
#include "Lib/printing/FVisualizacao.h"
#include "Lib/printing/FuncoesImpressaoFormulario.h"
#include "Lib/printing/KvRelatorio.h"
#include "Lib/printing/LibConfigImpressao.h"
#include "client/LibSenhaEntrada.h"
#include "client/LibSplashScreen.h"
#include "client/MenuPrincipalKovraEmpresarial.h"
#include "client/NumeroIP.h"
#include "client/RotinasAbertura.h"
#include "forms/cadastros/CadTipoImpressoras.h"
#include "forms/cadastros/LibEmailDireto.h"
#include "forms/comum/Rotinas.h"
#include "forms/faturamento/RotinasNotaFiscal.h"
#include "platform/os/Processo.h"
#include "platform/os/Programa.h"
#include "platform/interacao/LibMensagem.h"

namespace {

// The running program's file name, without folder.
std::string NomeDoPrograma() { return std::filesystem::read_symlink("/proc/self/exe").filename().string(); }

// Adds day and time into one TDateTime, so that two files compare with a single operator: day
// 45000 and time 0.5 give 45000.5, noon of that day.
TDateTime MomentoArquivo(const std::string& Arquivo) {
  int64_t Tamanho = 0;
  TDateTime Data = 0, Hora = 0;
  LeInfoArquivo(Arquivo, Tamanho, Data, Hora);
  return Data + Hora;
}

// The settings-and-connection loop; false when the user gives up.
bool ConectaComConfiguracao(TFMenuPrincipalKovarLoja& Principal) {
  // The first pass calls ConfiguraServidor with false, each later one with true, after the user
  // agreed to check the settings. There is no limit of attempts.
  for (bool Forca = false;; Forca = true) {
    if (!ConfiguraServidor(Forca)) return false;
    if (ConectaServidor(IpServidor(), NomeServidor(), PortaServidor())) return true;
    if (Mensagem(Principal.Caption() + "\r\n" +
                     "Ocorreu um erro na conexão com o Servidor. Deseja verificar configuração ?",
                 3, bmSim) != mrYes)
      return false;
  }
}

}  // namespace

void VerificaAtualizacao() {
  const std::string Pasta = LeIniCliente("Atualização", "Path");
  if (Pasta.empty()) return;
  const std::string Nome = NomeDoPrograma();
  const std::string Candidato = (std::filesystem::path(Pasta) / Nome).string();
  if (!std::filesystem::exists(Candidato)) return;
  // Equal moments count as up to date; a copy with an older date in the update folder never
  // replaces the installed one.
  if (MomentoArquivo(PastaDoPrograma() + Nome) >= MomentoArquivo(Candidato)) return;
  IniciaPrograma({PastaDoPrograma() + "KovraStart", Nome});
  // Control returns to the caller after this, so whoever calls VerificaAtualizacao must test
  // Finalizando() before going on.
  KvAmbiente().FinalizaSistema();
}

void IniciaUnidades() {
  TKvAmbiente& Ambiente = KvAmbiente();
  DefineDialogoServidor(AbreFNumeroIP);
  DefineAberturaRotinas(AbreRotinaPorNome);
  DefineAberturaRotinasValores(AbreRotinaPorNomeValores);
  InstalaDialogosDocumentos();
  InstalaAbreCadTipoImpressoras(AbreCadTipoImpressoras);
  InstalaVisualizacaoRelatorios();
  InstalaRotinaEnviaEmail(EnviaEmail);
  InstalaExpandeMacrosMensagemNota(
      [](const std::string& Texto, TClientDataSet& Nota, int FK_MotivoIsencaoIcms, const std::string& UF) {
        std::string Expandido;
        ExpandeMacrosMensagemNota(&Nota, FK_MotivoIsencaoIcms, UF, Texto, Expandido);
        return Expandido;
      });
  // The installed callback receives attachments, body and subject in another order than EnviaEmail
  // takes them. All are strings, so a swapped pair would still compile.
  InstalaEnviaEmail([](const std::string& Para, const std::string& CC, const std::string& CCO, bool Silencioso,
                       const std::string& Anexos, const std::string& Corpo, const std::string& Assunto) {
    EnviaEmail(Para, CC, CCO, Assunto, Corpo, Anexos, Silencioso);
  });
  // A second copy only raises the closing flag. The record is still filled below, and the steps
  // that follow test the flag one by one, because the update check may raise it too.
  if (SistemaJaAberto(NomeDoPrograma())) Ambiente.FinalizaSistema();
  Ambiente.NumeroSistema = 2;
  Ambiente.NomeSistema = "KovraEmpresarial";
  Ambiente.Versao = "3.60.000";
  Ambiente.ArquivoIni = "KovraEmpresarial.ini";
  Ambiente.MostraPeriodo = false;
  if (!Ambiente.Finalizando()) VerificaAtualizacao();
  if (!Ambiente.Finalizando() && !ConfiguraServidor(false)) Ambiente.FinalizaSistema();
}

// Exceptions from the connection or the login end here as a message and false, so the caller
// handles a single kind of failure.
bool IniciaSessao(TFMenuPrincipalKovarLoja& Principal) {
  const TKvAmbiente& Ambiente = KvAmbiente();
  TLibSplashScreen Splash(&Principal);
  bool Aceito = false;
  try {
    Splash.Show();
    // Lets the splash paint before the connection attempt occupies the thread.
    Application().ProcessMessages();
    Principal.SetCaption(Ambiente.NomeSistema + " - Versão " + Ambiente.Versao);
    Aceito = ConectaComConfiguracao(Principal) && AbreLibSenhaEntrada(&Principal, true);
  } catch (const std::exception& E) {
    Mensagem(E.what(), 1);
    Aceito = false;
  }
  // The login form closes the splash when it shows; this covers the runs that never get that far,
  // such as a failed connection.
  if (Splash.Visible()) Splash.Close();
  return Aceito;
}

int ExecutaCliente() {
  DefineTituloAplicacao("KovraEmpresarial");
  if (KvAmbiente().Finalizando()) return 0;
  TFMenuPrincipalKovarLoja Principal(nullptr);
  Application().SetMainForm(&Principal);
  KvAmbiente().TerminaAplicacao = [&Principal] { Principal.Termina(); };
  Principal.ShowModal();
  // The callback holds a reference to the local Principal, so it is cleared before that form goes
  // out of scope.
  KvAmbiente().TerminaAplicacao = nullptr;
  Application().SetMainForm(nullptr);
  LiberaDMKovraLoja();
  return 0;
}
