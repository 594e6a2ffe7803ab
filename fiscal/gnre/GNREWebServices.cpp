/*
 * Talks to the GNRE portal: sends a lot of guides, asks for its result by receipt, saves the
 * generated guides as files and queries the configuration of a UF. The services share one base
 * class that finds the address, names the service and unwraps the answer; each adds its own
 * request and copies its own answer into public fields. The receipt from the reception answer ties
 * a lot to its result, so it must be handed to the result service before that one runs. Success is
 * judged by the portal's code, which differs per service.
 */
#include "fiscal/gnre/GNREWebServices.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "fiscal/core/Auxiliar.h"
#include "fiscal/core/DFeUtil.h"
#include "fiscal/gnre/ConsConfigUF.h"
#include "fiscal/gnre/ConsResLoteGNRE.h"
#include "fiscal/gnre/LeituraGNRE.h"
#include "platform/base/Codificacao.h"
#include "platform/base/Numero.h"
#include "platform/base/Texto.h"

namespace fs = std::filesystem;

namespace {

// The portal refuses a lot message above 300 KB.
constexpr size_t TamanhoMaximoLote = 307200;
// Digits of the typeable line that names a positional guide file.
constexpr size_t DigitosLinhaDigitavel = 48;
// Digits of the portal's control number that names an XML guide file.
constexpr size_t MaximoDigitosControle = 20;

// Guards values of the answer that become file names: digits alone can hold no path separator.
// With Minimo at 1 an empty text is refused.
bool SoDigitos(const std::string& Texto, size_t Minimo, size_t Maximo) {
  return Texto.size() >= Minimo && Texto.size() <= Maximo && VerificaSomenteDigitos(Texto);
}

// "yyyy-mm-dd" or "dd/mm/yyyy" of a result guide; 0 when it is no date.
TDateTime LeDataVencimento(const std::string& Texto) {
  int Ano = 0, Mes = 0, Dia = 0;
  // A part that lies beyond the text or is not a number counts as 0, which TryEncodeDate then
  // refuses as a month or day.
  const auto Numero = [&](size_t Inicio, size_t Tamanho) {
    return Inicio + Tamanho <= Texto.size()
               ? TentaLeInteiro64(Texto.substr(Inicio, Tamanho)).value_or(0)
               : 0;
  };
  // The slash picks the offsets: "15/03/2024" is read at 0, 3 and 6 as day, month, year;
  // "2024-03-15" at 0, 5 and 8 as year, month, day.
  if (Texto.find('/') != std::string::npos) {
    Dia = static_cast<int>(Numero(0, 2));
    Mes = static_cast<int>(Numero(3, 2));
    Ano = static_cast<int>(Numero(6, 4));
  } else {
    Ano = static_cast<int>(Numero(0, 4));
    Mes = static_cast<int>(Numero(5, 2));
    Dia = static_cast<int>(Numero(8, 2));
  }
  TDateTime Data = 0;
  return TryEncodeDate(Ano, Mes, Dia, Data) ? Data : 0;
}

std::string LogPadrao(TdfTipoAmbiente Ambiente, int Codigo, const std::string& Descricao) {
  return "Ambiente: " + ConverteTipoAmbienteEmTexto(Ambiente) +
         " \r\nStatus Código: " + std::to_string(Codigo) + " \r\nStatus Descrição: " + Descricao +
         " \r\n";
}

}  // namespace

TGNREWebService::TGNREWebService(TVEZuGNRE& GNRE)
    : TDFeWebService(GNRE), FGNRE(GNRE), FConfiguracoes(GNRE.Configuracoes()) {
  ElementoCabecalho = "gnreCabecMsg";
  ElementoCorpo = "gnreDadosMsg";
}

// Runs first in the Limpa of each derived service, because they copy FAmbiente right after it.
// Environment and UF are read again from the configuration here, so a changed setting takes effect
// at the next clearing.
void TGNREWebService::Limpa() {
  TDFeWebService::Limpa();
  FGNRE.AtribuiStatus(stGNREIdle);
  FAmbiente = FConfiguracoes.WebServices().Ambiente;
  FCodigoUF = FConfiguracoes.WebServices().UFCodigo();
}

void TGNREWebService::Inicializa() {
  TDFeWebService::Inicializa();
  FGNRE.AtribuiStatus(FStatus);
}

// Versao is filled along with the address, so URL and VersaoServico come from the same
// configuration entry of Layout.
void TGNREWebService::DefineUrl() {
  double Versao = 0;
  URL = FGNRE.LeServicoDaConfiguracao(Layout, Versao);
  VersaoServico = FGNRE.FormataVersaoServico(Versao);
}

// Needs FSufixoServico, which the constructors of the derived services set; the SOAP action is the
// same text as the service namespace.
void TGNREWebService::DefineServicoEAcao() {
  Servico = MontaNamespaceWsdl() + FSufixoServico;
  SoapAction = Servico;
}

void TGNREWebService::FinalizaServico() { FGNRE.AtribuiStatus(stGNREIdle); }

std::string TGNREWebService::MontaNamespaceWsdl() const {
  return FGNRE.ObtemNamespaceUri() + "/webservice/";
}

// Falls back to the configured version of Layout when DefineUrl has left none.
std::string TGNREWebService::GeraVersaoDadosSoap() {
  if (VersaoServico.empty())
    VersaoServico = FGNRE.FormataVersaoServico(FGNRE.LeVersaoServico(Layout));
  return "<versaoDados>" + VersaoServico + "</versaoDados>";
}

void TGNREWebService::ExtraiResposta(const std::string& Elemento) {
  // Entities are decoded only in an answer sent as escaped text: in one sent
  // as XML they belong to its values ("&amp;" in a name).
  const std::string Conteudo = Utf8::Apara(ConteudoSemCaixa(RetornoWS, Elemento).value_or(""));
  // "&lt;a&gt;" starts with "&" and is decoded; "<a>X &amp; Y</a>" is kept, since decoding it
  // would leave a bare "&" and break the XML. A CDATA section also starts with "<" but wraps text,
  // hence its own test. A missing element gives empty content.
  RetWS = Conteudo.starts_with('<') && !Conteudo.starts_with("<![CDATA[")
              ? Conteudo
              : DecodificaTextoXml(Conteudo);
  VerificaSemResposta();
}

TGNRERecepcao::TGNRERecepcao(TVEZuGNRE& GNRE) : TGNREWebService(GNRE) {
  FStatus = stGNRERecepcao;
  FSufixoServico = "GnreLoteRecepcao";
  ArqEnv = "env-lot";
  ArqResp = "rec";
  // Inside a constructor the call reaches this class's own Limpa, not that of a class derived from
  // it.
  Limpa();
}

void TGNRERecepcao::Limpa() {
  TGNREWebService::Limpa();
  Layout = LayGNRERecepcao;
  ambiente = FAmbiente;
  codigo = 0;
  descricao.clear();
  Recibo.clear();
  dataHoraRecibo = 0;
  tempoEstimadoProc = 0;
  // A fresh reader drops all that the last answer left; pointers into the old one become invalid.
  RetLote = std::make_unique<TTretLote_GNRE>();
}

void TGNRERecepcao::DefineDadosMsg() {
  std::string Guias;
  TGuias& Lote = FGNRE.Guias();
  // Each guide loses its XML declaration, which is legal only at the start of a document and would
  // break the lot here.
  for (size_t I = 0; I < Lote.Quantidade(); ++I)
    Guias += SemDeclaracaoXml(Lote.PegaItem(I).LeXmlAssinado());
  const bool Versao200 = FConfiguracoes.Geral().VersaoDF() == ve200;
  DadosMsg = std::string("<TLote_GNRE ") + (Versao200 ? "versao=\"2.00\" " : "") + "xmlns=\"" +
             std::string(NamespaceGNRE) + "\"><guias>" + Guias + "</guias></TLote_GNRE>";
  const size_t Tamanho = Utf8::Tamanho(DadosMsg);
  // The limit itself passes: 307200 goes through and 307201 does not. The division truncates, so
  // 307201 is reported as 300 Kbytes.
  if (Tamanho > TamanhoMaximoLote)
    GeraErro("Tamanho do XML de Dados superior a 300 Kbytes. Tamanho atual: " +
             std::to_string(Tamanho / 1024) + " Kbytes");
}

// Only code 100 counts as accepted. The number read into Recibo is what TWebServicesGNRE::Envia
// hands to the result service.
bool TGNRERecepcao::TrataResposta() {
  ExtraiResposta("processarResponse");
  RetLote->Leitor.Arquivo = RetWS;
  RetLote->LeXml();
  ambiente = RetLote->ambiente;
  codigo = RetLote->codigo;
  descricao = RetLote->descricao;
  Recibo = RetLote->numero;
  dataHoraRecibo = RetLote->dataHoraRecibo;
  tempoEstimadoProc = RetLote->tempoEstimadoProc;
  Msg = descricao;
  return codigo == 100;
}

std::string TGNRERecepcao::GeraMensagemLog() const {
  return LogPadrao(ambiente, codigo, descricao) + "Recibo: " + Recibo + " \r\nRecebimento: " +
         (dataHoraRecibo == 0 ? std::string()
                              : FormatDateTime("dd/mm/yyyy hh:nn:ss", dataHoraRecibo)) +
         " \r\nTempo Médio: " + std::to_string(tempoEstimadoProc) + " \r\n";
}

TGNRERecibo::TGNRERecibo(TVEZuGNRE& GNRE) : TGNREWebService(GNRE) {
  FStatus = stGNRERetRecepcao;
  FSufixoServico = "GnreResultadoLote";
  ArqEnv = "ped-rec";
  ArqResp = "pro-rec";
  Limpa();
}

// Recibo is left alone, as it is the input of the request and not part of the answer.
void TGNRERecibo::Limpa() {
  TGNREWebService::Limpa();
  Layout = LayGNRERetRecepcao;
  ambiente = FAmbiente;
  codigo = 0;
  descricao.clear();
  resultado.clear();
  ResultLote = std::make_unique<TTResultLote_GNRE>();
}

void TGNRERecibo::DefineDadosMsg() {
  TConsResLoteGNRE Pedido;
  CopiaOpcoesGerador(Pedido.Gerador.Opcoes);
  Pedido.ambiente = FAmbiente;
  Pedido.numeroRecibo = Recibo;
  Pedido.GeraXml();
  DadosMsg = Pedido.Gerador.ArquivoFormatoXML;
}

// Shared by the single query and the polling one; it leaves Msg and the verdict on codigo to their
// own TrataResposta.
void TGNRERecibo::LeResultado() {
  ExtraiResposta("gnreRespostaMsg");
  ResultLote->Leitor.Arquivo = RetWS;
  ResultLote->LeXml();
  ambiente = ResultLote->ambiente;
  codigo = ResultLote->codigo;
  descricao = ResultLote->descricao;
  resultado = ResultLote->resultado;
}

bool TGNRERecibo::TrataResposta() {
  LeResultado();
  Msg = descricao;
  return codigo == 402;
}

std::string TGNRERecibo::GeraMensagemLog() const { return LogPadrao(ambiente, codigo, descricao); }

// Waits by blocking the calling thread; replace Aguarda to wait in another way.
TGNRERetRecepcao::TGNRERetRecepcao(TVEZuGNRE& GNRE)
    : TGNRERecibo(GNRE),
      Aguarda([](uint32_t Ms) { std::this_thread::sleep_for(std::chrono::milliseconds(Ms)); }) {}

// Here true means that the lot is still pending, while in TGNRERecibo it means processed (402).
// The final verdict is therefore taken from codigo in Executa.
bool TGNRERetRecepcao::TrataResposta() {
  LeResultado();
  std::string Motivos;
  for (size_t I = 0; I < ResultLote->Rejeicoes.Quantidade(); ++I)
    Motivos += Utf8::Apara(ResultLote->Rejeicoes.LeItem(I).DescricaoMotivo) + "\r\n";
  Motivos = Utf8::Apara(Motivos);
  Msg = Motivos.empty() ? descricao : descricao + "\r" + Motivos;
  // 401: in processing; 0: no answer yet.
  return codigo == 401 || codigo == 0;
}

bool TGNRERetRecepcao::Executa() {
  // FinalizaServico is empty in this class, so the return to idle is left to this wrapper around
  // the whole polling.
  ExecutaComStatus(FGNRE, stGNRERetRecepcao, stGNREIdle, [this] { ExecutaComTentativas(Aguarda); });
  // Guides are saved only after code 402; an empty lot still gives false, through the result of
  // SalvaGuias.
  return codigo == 402 && SalvaGuias();
}

bool TGNRERetRecepcao::SalvaGuias() {
  TGuias& Lote = FGNRE.Guias();
  TArquivosConfGNRE& Arquivos = FConfiguracoes.Arquivos();
  std::string NaoSalvas;
  const auto NaoSalva = [&](size_t Indice, const std::string& Motivo) {
    NaoSalvas += "\r\nGuia " + std::to_string(Indice + 1) + " não salva: " + Motivo;
  };
  for (size_t I = 0; I < Lote.Quantidade(); ++I) {
    if (I >= ResultLote->Guias.Quantidade()) {
      NaoSalva(I, "ausente do resultado do lote");
      continue;
    }
    TGuiaCollectionItem& Gerada = ResultLote->Guias.LeItem(I);
    if (Gerada.OrigemXml) {
      // Saving switched off is a choice, not a failure, so no note is made.
      if (!Arquivos.Salvar) continue;
      if (!SoDigitos(Gerada.NumeroControle, 1, MaximoDigitosControle)) {
        NaoSalva(I, "número de controle inválido [" + Gerada.NumeroControle + "]");
        continue;
      }
      // The folder follows the due date only if so configured; a date that can't be read falls
      // back to the current time.
      TDateTime Data = Arquivos.EmissaoPathGNRE ? LeDataVencimento(Gerada.DataVencimento) : 0;
      if (Data == 0) Data = Now();
      const fs::path Pasta = Arquivos.MontaPathGNRE(Data, Gerada.DocEmitente, "");
      Gerada.ArquivoGuia = (Pasta / (Gerada.NumeroControle + "-guia.xml")).string();
      FGNRE.SalvaArquivoXml(Gerada.ArquivoGuia, Gerada.XmlGuia);
      continue;
    }
    // Only a line of type "1" with situation "0", a generated guide, becomes a text file; others
    // are passed over without a note.
    if (!Gerada.LinhaTexto.starts_with('1') || Gerada.SituacaoGuia != "0" || !Arquivos.SalvarTXT)
      continue;
    if (!SoDigitos(Gerada.RepresentacaoNumerica, DigitosLinhaDigitavel, DigitosLinhaDigitavel)) {
      NaoSalva(I, "linha digitável inválida [" + Gerada.RepresentacaoNumerica + "]");
      continue;
    }
    fs::create_directories(Arquivos.PathArqTXT);
    Gerada.ArquivoGuia =
        (fs::path(Arquivos.PathArqTXT) / (Gerada.RepresentacaoNumerica + "-guia.txt")).string();
    // Binary mode keeps line ends as they came, and an existing file of the same name is replaced.
    std::ofstream Arquivo(Gerada.ArquivoGuia, std::ios::binary | std::ios::trunc);
    // Windows-1252 holds a character in one byte, so the character positions of the line are also
    // byte offsets in the file.
    Arquivo << Utf8ParaWindows1252(Gerada.LinhaTexto);
    // Also catches a failed open, which leaves the stream in error. Unlike the noted cases, this
    // ends the loop.
    if (!Arquivo) throw EInOutError("Não foi possível gravar o arquivo " + Gerada.ArquivoGuia);
  }
  if (!NaoSalvas.empty()) {
    Msg += NaoSalvas;
    // Drops the "\r\n" that starts the first note.
    RegistraLog(NaoSalvas.substr(2));
  }
  // True even if some guides were only noted as not saved.
  return Lote.Quantidade() > 0;
}

TGNREConsultaUF::TGNREConsultaUF(TVEZuGNRE& GNRE) : TGNREWebService(GNRE) {
  FStatus = stGNRERetRecepcao;
  FSufixoServico = "GnreConfigUF";
  ArqEnv = "ped-cfg";
  ArqResp = "cfg";
  Limpa();
}

// UF and receita stay, being inputs of the query.
void TGNREConsultaUF::Limpa() {
  TGNREWebService::Limpa();
  Layout = LayGNREConsultaConfigUF;
  ambiente = FAmbiente;
  codigo = 0;
  descricao.clear();
  for (std::string* Flag :
       {&exigeUfFavorecida, &exigeReceita, &exigeDetalhamentoReceita, &exigeContribuinteEmitente,
        &exigeProduto, &exigeDataVencimento, &exigeDocumentoOrigem, &exigePeriodoApuracao,
        &exigeDataPagamento, &exigePeriodoReferencia, &exigeContribuinteDestinatario, &exigeParcela,
        &exigeConvenio})
    Flag->clear();
  ConfigUf = std::make_unique<TTConfigUf>();
}

void TGNREConsultaUF::DefineDadosMsg() {
  TConsConfigUF Pedido;
  CopiaOpcoesGerador(Pedido.Gerador.Opcoes);
  Pedido.UF = UF;
  Pedido.ambiente = FAmbiente;
  Pedido.receita = receita;
  Pedido.GeraXml();
  DadosMsg = Pedido.Gerador.ArquivoFormatoXML;
}

bool TGNREConsultaUF::TrataResposta() {
  ExtraiResposta("gnreRespostaMsg");
  TTConfigUf& C = *ConfigUf;
  C.Leitor.Arquivo = RetWS;
  C.LeXml();
  ambiente = C.ambiente;
  codigo = C.codigo;
  descricao = C.descricao;
  // The answer's UF replaces the one asked for, so set UF again before querying another.
  UF = C.Uf;
  exigeUfFavorecida = C.exigeUfFavorecida;
  exigeReceita = C.exigeReceita;
  exigeDetalhamentoReceita = C.exigeDetalhamentoReceita;
  exigeContribuinteEmitente = C.exigeContribuinteEmitente;
  exigeProduto = C.exigeProduto;
  exigeDataVencimento = C.exigeDataVencimento;
  exigeDocumentoOrigem = C.exigeDocumentoOrigem;
  exigePeriodoApuracao = C.exigePeriodoApuracao;
  exigeDataPagamento = C.exigeDataPagamento;
  exigePeriodoReferencia = C.exigePeriodoReferencia;
  exigeContribuinteDestinatario = C.exigeContribuinteDestinatario;
  exigeParcela = C.exigeParcela;
  exigeConvenio = C.exigeConvenio;
  Msg = descricao;
  // Only code 450 counts as a configuration found.
  return codigo == 450;
}

std::string TGNREConsultaUF::GeraMensagemLog() const {
  return LogPadrao(ambiente, codigo, descricao);
}

bool TWebServicesGNRE::Envia() {
  if (!Recepcao.Executa()) {
    FGNRE.TrataErro(Recepcao.Msg);
    return false;
  }
  // Recepcao.Recibo is the receipt text; the container's own Recibo is a separate service that
  // takes no part here.
  RetRecepcao.Recibo = Recepcao.Recibo;
  if (!RetRecepcao.Executa()) {
    FGNRE.TrataErro(RetRecepcao.Msg);
    return false;
  }
  return true;
}
