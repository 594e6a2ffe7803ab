/*
 * Packs the NF-e XMLs and DANFE PDFs of a period into zip archives, left in a chosen folder or
 * sent by e-mail. GeraArquivosCompactados opens cdsNFeCompactar, and the query's date parameters
 * are later read back to word the file names and the message. The archive paths stay in
 * ArquivoZipXML and ArquivoZipDanfe, where an empty path means that no such archive was written.
 * The mail goes out through ChamaEnviaEmail or, when EnviaEmailDireto is set, from this form
 * itself once it is on screen.
 */
#include <filesystem>
#include <vector>

#include "Lib/core/ArquivoIniCliente.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibEmail.h"
#include "Lib/core/LibFuncoes.h"
#include "Lib/printing/KvRelatorio.h"
#include "fiscal/core/Compactacao.h"
#include "forms/fiscal/OperacoesDFe.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/data/Valor.h"
#include "platform/interacao/LibMensagem.h"
#include "regras/fiscal/ArquivosDanfe.h"
#include "regras/fiscal/CaminhosXML.h"

namespace {

std::string TextoDe(const TClientDataSet& D, const char* Nome) { return D.FieldByName(Nome).AsString(); }

// The mail steps the log tells, by their ordinal.
const char* TextoPassoEnvio(TPassoEnvio Passo) {
  // A step without a text gives null, which the progress handler takes as nothing to log.
  switch (Passo) {
    case TPassoEnvio::InicioProcesso: return "Iniciando processo de envio.";
    case TPassoEnvio::Cabecalhos: return "Configurando o cabeçalho do e-mail.";
    case TPassoEnvio::Login: return "Conectando no servidor de e-mail.";
    case TPassoEnvio::InicioEnvio: return "Iniciando os envios.";
    case TPassoEnvio::ListaPara: return "Processando lista de destinatários.";
    case TPassoEnvio::Dados: return "Enviando dados.";
    case TPassoEnvio::Logout: return "Desconectando do servidor de e-mail.";
    case TPassoEnvio::Fim: return "Terminando e limpando.";
    default: return nullptr;
  }
}

// One line more at the end of the log.
void Registra(TKvMemo& Log, const std::string& Linha) { Log.SetText(Log.Text() + Linha + "\r"); }

// Each ";"-separated address, blanks trimmed.
std::vector<std::string> Enderecos(const std::string& Lista) {
  std::vector<std::string> R;
  size_t Inicio = 0;
  // "A;;B" is cut at 1 into "A", at 2 into an empty piece that is dropped, and the rest gives "B".
  // After a final ";" Inicio equals the size, where substr still yields an empty string, so the
  // loop ends without an extra entry.
  for (size_t Fim = Lista.find(';'); Inicio <= Lista.size(); Fim = Lista.find(';', Inicio)) {
    const std::string E = Utf8::Apara(Lista.substr(Inicio, Fim == std::string::npos ? std::string::npos : Fim - Inicio));
    if (!E.empty()) R.push_back(E);
    if (Fim == std::string::npos) break;
    Inicio = Fim + 1;
  }
  return R;
}

}  // namespace

// Sets the query's parameters before anything else, because the names of the archives depend on
// them. Pasta is used only when nothing is to be mailed.
void TOperacoesDFe::GeraArquivosCompactados(int Cliente, bool ComXML, const std::string& Pasta, bool Email,
                                            bool ComDanfe, TDateTime DataFinal, TDateTime DataInicial) {
  TParams& P = cdsNFeCompactar.Params;
  P.ParamByName("iFk_Empresas").Value = TValor::Inteiro32(KvAmbiente().PkEmpresa());
  P.ParamByName("iFK_Entidades").Value = TValor::Inteiro32(Cliente);
  P.ParamByName("dInicial").Value = TValor::Data(DataInicial);
  P.ParamByName("dFinal").Value = TValor::Data(DataFinal);
  cdsNFeCompactar.Reabre();
  // Both paths are members and outlive the call: a kind not asked for this time would otherwise
  // keep its earlier archive and be mailed again.
  ArquivoZipXML.clear();
  ArquivoZipDanfe.clear();
  // Archives to be e-mailed go to the user's private folder: names are fixed by the period.
  const std::string PastaZip = Email ? PastaTemporariaUsuario() : Pasta + "/";
  if (ComXML) ArquivoZipXML = CompactaXMLs(PastaZip);
  if (ComDanfe) ArquivoZipDanfe = CompactaDanfes(PastaZip);
  // With neither archive written there is nothing to attach, so no message is prepared.
  if (!Email || (ArquivoZipXML.empty() && ArquivoZipDanfe.empty())) return;
  if (EnviaEmailDireto) {
    // Sending waits until the form is shown, since its steps are told in the form's log and
    // progress bar.
    OnAfterShow = [this](TComponent*) { EnviaArquivosEmailDireto(); };
    ExibeModal(*this);
    return;
  }
  const bool ArquivoCliente = ClienteArquivos != 0;
  const TArquivosEmail A = ArquivosEmail(LeTextoDFe("CreditoSistemaTexto"));
  // Either path may be empty, so the attachment list can begin or end with ";".
  ChamaEnviaEmail(ArquivoCliente ? EmailsClienteArquivos() : TextoDe(cdsEmpresa, "EmailEnvioXMLLote"), "", "",
                  AssuntoArquivosEmail(A, ArquivoCliente), CorpoArquivosEmail(A, ArquivoCliente),
                  ArquivoZipXML + ";" + ArquivoZipDanfe, false);
}

// Valid only after GeraArquivosCompactados has filled the query's parameters.
std::string TOperacoesDFe::TextoPeriodoArquivos() {
  TParams& P = cdsNFeCompactar.Params;
  // The leading :: reaches the free function; without it the name would find this member, which
  // takes no arguments.
  return ::TextoPeriodoArquivos(P.ParamByName("dInicial").Value.ComoDataHora(), P.ParamByName("dFinal").Value.ComoDataHora(),
                                ClienteArquivos != 0);
}

// Pasta must already end in its separator, as none is added here.
std::string TOperacoesDFe::ArquivoZip(const char* Prefixo, const std::string& Pasta) {
  return Pasta + NomeArquivoZip(Prefixo, NomeClienteArquivos(), TextoPeriodoArquivos());
}

// Lists one path per note without testing whether the file exists, and returns "" when the archive
// was not written.
std::string TOperacoesDFe::CompactaXMLs(const std::string& Pasta) {
  const std::string Zip = ArquivoZip("XML NF-e - ", Pasta);
  const std::string PastaXml = TextoDe(cdsEmpresa, "DiretorioNFeArquivosXML");
  std::vector<std::string> Arquivos;
  for (cdsNFeCompactar.First(); !cdsNFeCompactar.Eof(); cdsNFeCompactar.Next()) {
    const TDateTime Emissao = cdsNFeCompactar.FieldByName("DataEmissao").AsDateTime();
    const std::string Chave = TextoDe(cdsNFeCompactar, "ChaveNFe");
    Arquivos.push_back(MontaCaminhoXMLNFe(PastaXml, Emissao, Chave));
    // A cancelled note contributes two files, its own XML and that of the cancellation: 10 notes
    // with 2 cancelled list 12 paths.
    if (TextoDe(cdsNFeCompactar, "StatusNota") == "C")
      Arquivos.push_back(MontaCaminhoXMLCancelamentoNFe(PastaXml, Emissao, Chave));
  }
  return GravaArquivoZip(Zip, Arquivos) ? Zip : "";
}

// Works like CompactaXMLs, with one PDF per note whatever its status.
std::string TOperacoesDFe::CompactaDanfes(const std::string& Pasta) {
  const std::string Zip = ArquivoZip("Danfe - ", Pasta);
  const std::string PastaDanfe = TextoDe(cdsEmpresa, "DiretorioArquivoDanfe");
  const bool ComNomeCliente = TextoDe(cdsEmpresa, "SalvarDanfeComNomeCliente") == "S";
  std::vector<std::string> Arquivos;
  for (cdsNFeCompactar.First(); !cdsNFeCompactar.Eof(); cdsNFeCompactar.Next()) {
    const TClientDataSet& N = cdsNFeCompactar;
    const auto Caminho = [&](bool ComNome) {
      return MontaCaminhoPDFDanfe(PastaDanfe, N.FieldByName("DataEmissao").AsDateTime(),
                                  NomeArquivoPDFDanfe(TextoDe(N, "CodigoNota"), TextoDe(N, "ChaveNFe"),
                                                      TextoDe(N, "StatusNota"), TextoDe(N, "NomeCliente"), ComNome));
    };
    // The PDF may have been saved with or without the client's name. The named one is taken only
    // if the company uses such names and the file is there; otherwise the plain path is listed
    // unchecked.
    const std::string ComNome = ComNomeCliente ? Caminho(true) : "";
    Arquivos.push_back(!ComNome.empty() && std::filesystem::exists(ComNome) ? ComNome : Caminho(false));
  }
  return GravaArquivoZip(Zip, Arquivos) ? Zip : "";
}

// Each address is followed by ";", the last one too; Enderecos drops the empty piece this leaves.
// Without a client the list is empty.
std::string TOperacoesDFe::EmailsClienteArquivos() {
  if (ClienteArquivos == 0) return "";
  cdsEmailsCliente.Params.ParamByName("iFK_Entidades").Value = TValor::Inteiro32(ClienteArquivos);
  cdsEmailsCliente.Reabre();
  std::string Lista;
  for (cdsEmailsCliente.First(); !cdsEmailsCliente.Eof(); cdsEmailsCliente.Next())
    Lista += TextoDe(cdsEmailsCliente, "EnderecoInternet") + ";";
  return Lista;
}

// Reads the current row of cdsNFeCompactar, so the query must be open; with no client chosen or no
// rows the name is empty.
std::string TOperacoesDFe::NomeClienteArquivos() const {
  if (ClienteArquivos == 0 || cdsNFeCompactar.IsEmpty()) return "";
  return Utf8::Apara(TextoDe(cdsNFeCompactar, "NomeCliente"));
}

// ComXML and ComDanfe tell what was really written, not what was asked for, so this must run after
// the archives are made. Credito comes from the caller because one message is plain text and the
// other HTML.
TArquivosEmail TOperacoesDFe::ArquivosEmail(const std::string& Credito) {
  return {.NomeEmpresa = TextoDe(cdsEmpresa, "Nome"),
          .CnpjEmpresa = TextoDe(cdsEmpresa, "Cnpj"),
          .NomeCliente = NomeClienteArquivos(),
          .Periodo = TextoPeriodoArquivos(),
          .MesReferencia = MesReferencia,
          .ComXML = !ArquivoZipXML.empty(),
          .ComDanfe = !ArquivoZipDanfe.empty(),
          .Credito = Credito};
}

void TOperacoesDFe::ConfiguraEmail(const std::string& De, const std::string& NomeDe, bool TLS, bool SSL, int Porta,
                                   const std::string& Senha, const std::string& Usuario, const std::string& Host) {
  VEZuMail.De = De;
  VEZuMail.NomeDe = NomeDe;
  VEZuMail.SetTLS = TLS;
  VEZuMail.SetSSL = SSL;
  VEZuMail.Port = Porta;
  VEZuMail.Senha = Senha;
  VEZuMail.Usuario = Usuario;
  VEZuMail.Host = Host;
}

// The handlers capture this form and use its log and bar, so they must not be called after it is
// gone.
void TOperacoesDFe::LigaEventosEmail() {
  VEZuMail.AntesEnviar = [this] {
    Registra(*mmDFe, "Preparando o Envio de email:");
    Registra(*mmDFe, "   " + VEZuMail.Assunto);
  };
  VEZuMail.AoAvancar = [this](TPassoEnvio Passo) {
    BarraProgresso->SetProgress(static_cast<int>(Passo));
    // The ordinal of the last step need not match the bar's maximum, so the end fills it
    // explicitly.
    if (Passo == TPassoEnvio::Fim) BarraProgresso->SetProgress(BarraProgresso->MaxValue());
    if (const char* Texto = TextoPassoEnvio(Passo)) Registra(*mmDFe, Texto);
    // Lets the window repaint during the sending; it also lets other pending events run in the
    // middle of it.
    Application().ProcessMessages();
  };
  VEZuMail.AposEnviar = [this] {
    Registra(*mmDFe, "");
    Registra(*mmDFe, "Fim de Envio de email.");
  };
  VEZuMail.AoFalhar = [this](const std::string& Erro) {
    Mensagem(Erro, 1);
    Registra(*mmDFe, "*** Erro ao Enviar o email: " + VEZuMail.Assunto);
    // Stays set until the next EnviaArquivosEmailDireto, which resets it before anything can fail.
    ErroEnvioEmail = true;
    return true;
  };
}

// Runs after the archives exist and the form is visible. Recipients are checked first, so a
// missing address leaves the log and the mail component untouched.
void TOperacoesDFe::EnviaArquivosEmailDireto() {
  ErroEnvioEmail = false;
  const bool ArquivoCliente = ClienteArquivos != 0;
  const std::string Destinatarios =
      ArquivoCliente ? EmailsClienteArquivos() : TextoDe(cdsEmpresa, "EmailEnvioXMLLote");
  if (Utf8::Apara(Destinatarios).empty()) {
    Mensagem("Endereço de e-mail do Destinatário não informado.", 1);
    return;
  }
  mmDFe->SetText("");
  BarraProgresso->SetProgress(1);
  // The component is a member used for every sending, so it is cleared before sender, recipients
  // and attachments are filled in.
  VEZuMail.Limpa();
  VEZuMail.Html = true;
  const TClientDataSet& E = cdsEmpresa;
  ConfiguraEmail(TextoDe(E, "EnvioEmailConta"), TextoDe(E, "Nome") + LeTextoDFe("SufixoRemetente"),
                 TextoDe(E, "EnvioEmailUsaTLS") == "S", TextoDe(E, "EnvioEmailUsaSSL") == "S",
                 E.FieldByName("EnvioEmailPorta").AsInteger(), Utf8::Apara(TextoDe(E, "EnvioEmailSenha")),
                 TextoDe(E, "EnvioEmailUsuario"), TextoDe(E, "EnvioEmailHost"));
  for (const std::string& Endereco : Enderecos(Destinatarios)) VEZuMail.AdicionaDestinatario(Endereco);
  const TArquivosEmail A = ArquivosEmail(LeTextoDFe("CreditoSistemaHtml"));
  VEZuMail.Assunto = AssuntoArquivosEmailDireto(A, ArquivoCliente);
  VEZuMail.Corpo = CorpoHtmlArquivosEmail(A, ArquivoCliente);
  for (const std::string* Zip : {&ArquivoZipXML, &ArquivoZipDanfe})
    if (!Zip->empty()) VEZuMail.AnexaArquivo(*Zip);
  // The handlers are attached before Envia, or its steps and errors would not reach the log.
  LigaEventosEmail();
  VEZuMail.Envia();
}
