/*
 * Turns notes into text remittances for the ISSBarueri service and its replies into notes,
 * situations and errors. A Prepara method fills XmlEnvio, the web service class wraps that text in
 * a SOAP 1.2 body, and the matching TrataRetorno method reads XmlRetorno. Issuing is a chain: the
 * remittance reply gives a protocol, the situation query trades it for the name of a return file,
 * and the batch query downloads that file, so Protocolo has to be carried from step to step. A
 * cancellation is sent as one more remittance. Exceptions raised while a reply is read are handed
 * to ErroLeitura.
 */
#include "nfse/providers/ISSBarueri/ISSBarueri.h"

#include <exception>
#include <vector>

#include "fiscal/core/DFeSSL.h"
#include "fiscal/core/DFeUtil.h"
#include "nfse/core/AuxiliarProprio.h"
#include "nfse/core/AuxiliarProvedor.h"
#include "nfse/core/MensagemXml.h"
#include "nfse/core/NFSeException.h"
#include "nfse/core/Relogio.h"
#include "nfse/core/VEZuNFSeX.h"
#include "nfse/providers/ISSBarueri/ISSBarueriLayout.h"
#include "nfse/tables/TextoXml.h"
#include "platform/base/Codificacao.h"
#include "platform/base/DataHora.h"
#include "platform/base/Texto.h"
#include "platform/base/TextoLivre.h"
#include "platform/crypto/Base64.h"
#include "platform/net/ClienteHttp.h"

namespace NFSe {

namespace {

// One row of the fault table. A row's position is the number DecodificaCodigoErro returns, so a
// row inserted in the middle shifts the numbers after it.
struct TErroBarueri {
  const char* Codigo;
  const char* Mensagem;
  const char* Correcao;
};

// The macro turns each entry of the .def file into one braced row, so the table grows with that
// file and no count is kept by hand.
constexpr TErroBarueri ErrosBarueri[] = {
#define ERRO_BARUERI(Codigo, Mensagem, Correcao) {Codigo, Mensagem, Correcao},
#include "nfse/providers/ISSBarueri/ISSBarueriErros.def"
#undef ERRO_BARUERI
};
// One past the last row: both the bound of the search and the value for a code not in the table.
constexpr int ErroDesconhecido = static_cast<int>(std::size(ErrosBarueri));

// The batch situations of the municipality beyond the framework's four.
constexpr int EmProcessamento = 5, ArquivoValidado = 6, ArquivoImportado = 7;

std::vector<std::string> Linhas(std::string Texto) {
  TrocaTodos(Texto, "\r\n", "\n");
  std::vector<std::string> R;
  size_t Inicio = 0;
  while (Inicio < Texto.size()) {
    size_t Fim = Texto.find('\n', Inicio);
    if (Fim == std::string::npos) Fim = Texto.size();
    R.push_back(Texto.substr(Inicio, Fim - Inicio));
    Inicio = Fim + 1;
  }
  return R;
}

// The codes after column 1970, split at ";" and blanks.
std::vector<std::string> CodigosDeErro(const std::string& Linha) {
  // The position given to Copia counts from 0, so 1970 starts at column 1971.
  std::string Resto = Utf8::Apara(Utf8::Copia(Linha, 1970));
  TrocaTodos(Resto, ";", " ");
  std::vector<std::string> Codigos;
  size_t Inicio = 0;
  // Runs of separators give no empty codes: "101; 205;" becomes "101  205" and yields "101" and
  // "205". After the last code Fim is npos, substr takes the rest, and the next search from npos
  // ends the loop.
  while ((Inicio = Resto.find_first_not_of(" \t", Inicio)) != std::string::npos) {
    const size_t Fim = Resto.find_first_of(" \t", Inicio);
    Codigos.push_back(Resto.substr(Inicio, Fim - Inicio));
    Inicio = Fim;
  }
  return Codigos;
}

// The text after the six characters of the "PMB002" mark, as in "11234567PMB00242", which gives
// "42". A line without the mark gives an empty text.
std::string Identificacao(const std::string& Linha) {
  const size_t Marca = Linha.find("PMB002");
  return Marca == std::string::npos ? std::string() : Utf8::Apara(Linha.substr(Marca + 6));
}

}  // namespace

const TPerfilProvedor& PerfilISSBarueri() {
  // Built once, on the first call, and shared by reference afterwards; C++ guarantees that
  // concurrent first calls build it a single time.
  static const TPerfilProvedor Perfil = [] {
    TPerfilProvedor P;
    P.Geral.Identificador = "";
    P.Geral.UseCertificateHTTP = true;
    P.Geral.ModoEnvio = TModoEnvioNFSe::envLoteAssincrono;
    P.Geral.ConsultaNFSe = false;
    P.Geral.FormatoArqRps = TFormatoArq::tfaTxt;
    TVEZuNFSeXServicosDispobilizados S;
    S.EnviarLoteAssincrono = S.ConsultarSituacao = S.ConsultarLote = S.ConsultarServicoTomado =
        S.CancelarNfse = true;
    P.Geral.ServicosDisponibilizados = S;
    P.Mensagens.Prefixo = "nfe";
    // These names match the operations sent by Envia. The query of received notes is the one whose
    // message root differs: its operation is ConsultaNFeRecebidaPeriodo, its root
    // NFeRecebidaPeriodo.
    P.Mensagens.Elementos = {
        {&TConfigMsgDados::LoteRps, std::nullopt, std::nullopt, "NFeLoteEnviarArquivo"},
        {&TConfigMsgDados::ConsultarSituacao, std::nullopt, std::nullopt, "NFeLoteStatusArquivo"},
        {&TConfigMsgDados::ConsultarLote, std::nullopt, std::nullopt, "NFeLoteBaixarArquivo"},
        {&TConfigMsgDados::ConsultarNFSe, std::nullopt, std::nullopt, "ConsultaNFeRecebidaPeriodo"},
    };
    P.Mensagens.GerarNSLoteRps = false;
    P.Mensagens.GerarPrestadorLoteRps = false;
    P.Mensagens.UsarNumLoteConsLote = false;
    P.Schemas.Validar = false;
    // Pairs the internal situation with the text the municipality uses. The numbers differ on
    // purpose of the pairing: the text "1" is ArquivoImportado (7), while the internal 1 is the
    // text "-2".
    P.Conversoes.emplace_back(TTabelaConversao::tcSituacaoLoteRps,
                              TTabelaCodigos{{1, "-2"},
                                             {EmProcessamento, "-1"},
                                             {ArquivoValidado, "0"},
                                             {ArquivoImportado, "1"},
                                             {2, "2"}});
    using enum TTipoTributacaoRPS;
    // The reader decodes column 65 of the return file's detail line through the provider's tax
    // type decoding, which these pairs feed.
    P.Conversoes.emplace_back(TTabelaConversao::tcTipoTributacaoRPS,
                              TTabelaCodigos{{static_cast<int>(ttTribnoMun), "1"},
                                             {static_cast<int>(ttTribforaMun), "2"},
                                             {static_cast<int>(ttTribnoMunIsento), "3"},
                                             {static_cast<int>(ttTribnoMunSuspensa), "4"}});
    return P;
  }();
  return Perfil;
}

// Fault codes and situations.

int TVEZuNFSeProviderISSBarueri::DecodificaCodigoErro(const std::string& Codigo) {
  // The first row that matches wins, so of two rows with the same code only the earlier one is
  // ever returned.
  for (int I = 0; I < ErroDesconhecido; ++I)
    if (Utf8::IguaisSemCaixa(ErrosBarueri[I].Codigo, Codigo)) return I;
  return ErroDesconhecido;
}

std::string TVEZuNFSeProviderISSBarueri::DescreveCodigoErro(int Valor) {
  // The range check also covers ErroDesconhecido, so the result of DecodificaCodigoErro can be
  // passed on without a test.
  return Valor >= 0 && Valor < ErroDesconhecido ? ErrosBarueri[Valor].Mensagem : "Desconhecido";
}

std::string TVEZuNFSeProviderISSBarueri::DescreveCorrecaoErro(int Valor) {
  return Valor >= 0 && Valor < ErroDesconhecido ? ErrosBarueri[Valor].Correcao : "Desconhecido";
}

// Takes the internal value, not the municipality's text; a reply's text has to go through
// DecodificaSituacaoLoteRps first.
std::string TVEZuNFSeProviderISSBarueri::DescreveSituacaoLoteRps(TSituacaoLoteRps Valor) {
  using M = TMensagemNFSe;
  return DescricaoSituacao(static_cast<int>(Valor), {{1, M::sitAguardandoProcessamento},
                                                     {EmProcessamento, M::sitEmProcessamento},
                                                     {ArquivoValidado, M::sitArquivoValidado},
                                                     {ArquivoImportado, M::sitArquivoImportado},
                                                     {2, M::sitArquivoComErros}});
}

// Writer, reader and web service.

std::unique_ptr<TNFSeWClass> TVEZuNFSeProviderISSBarueri::CriaEscritor(TNFSe& NFSe) {
  return std::make_unique<TNFSeW_ISSBarueri>(NFSe, this);
}

// The provider passed along lets the reader take the line break setting and decode the tax,
// withholding and regime codes.
std::unique_ptr<TNFSeRClass> TVEZuNFSeProviderISSBarueri::CriaLeitor(TNFSe& NFSe) {
  return std::make_unique<TNFSeR_ISSBarueri>(NFSe, this);
}

// Environment code 2 selects the homologation namespace and any other code the production one. The
// requests and the SOAP envelope both take it from here, so they agree.
std::string TVEZuNFSeProviderISSBarueri::NameSpace() {
  const TConfigWebServices& W = PegaConfigWebServices();
  return Componente().Configuracoes().WebServices().AmbienteCodigo() == 2 ? W.Homologacao.NameSpace
                                                                          : W.Producao.NameSpace;
}

// The service keeps its own copy of the namespace, so URL and namespace both belong to the
// environment in force when it is created.
std::unique_ptr<TVEZuNFSeXWebservice> TVEZuNFSeProviderISSBarueri::CriaServicoWeb(
    TOperacaoNFSe Servico) {
  const std::string URL = ExigeUrlServico(PegaUrlServico(Servico), Componente().Configuracoes().WebServices().AmbienteCodigo() == 2);
  return std::make_unique<TVEZuNFSeXWebserviceISSBarueri>(Componente(), URL, Servico, NameSpace());
}

// Requests.

void TVEZuNFSeProviderISSBarueri::Inicio(TMensagemXml& Xml, const char* Nome) {
  // Leaves the element open: the caller adds its own fields and must close it under the same name.
  // The fields carry no prefix and belong to the namespace through the default declaration on the
  // root.
  const TEmitenteConfNFSe& E = Componente().Configuracoes().Geral().Emitente;
  Xml.Abre("", Nome, DeclaracaoNamespacePadrao(NameSpace()))
      .Campo("", "InscricaoMunicipal", E.InscMun)
      .Campo("", "CPFCNPJContrib", E.CNPJ);
}

// Shared by issuing and cancelling, which differ just in file name and content. Base64 keeps the
// fixed-width lines intact: as plain XML text, their CR LF endings would be normalised to LF by
// the parser.
std::string TVEZuNFSeProviderISSBarueri::Remessa(const std::string& NomeArquivo,
                                                 const std::string& Arquivo) {
  TMensagemXml Xml;
  Inicio(Xml, "NFeLoteEnviarArquivo");
  return Xml.Campo("", "NomeArquivoRPS", NomeArquivo)
      .Campo("", "ApenasValidaArq", "false")
      .Campo("", "ArquivoRPSBase64", CodificaBase64(Arquivo))
      .Fecha("", "NFeLoteEnviarArquivo")
      .Xml();
}

void TVEZuNFSeProviderISSBarueri::PreparaEmite(TNFSeEmiteResponse& Resposta) {
  // On a refused count the method stops before any note is written, and XmlEnvio is not filled.
  if (!ConfereQuantidadeRps(Resposta)) return;
  TNotasFiscais& Notas = Componente().NotasFiscais();
  TNFSeParamsResponse Params;
  for (size_t I = 0; I < Notas.Count(); ++I) {
    TNotaFiscal& Nota = Notas.PegaItem(I);
    // The note's text has to be generated before it is saved and joined. The files are appended
    // with nothing between them, which works because each line already ends in CR LF.
    Nota.GeraXml();
    SalvaArquivoRps(Nota);
    Params.Xml += Nota.XmlRps;
  }
  GeraMsgDadosEmite(Resposta, Params);
}

void TVEZuNFSeProviderISSBarueri::GeraMsgDadosEmite(TNFSeEmiteResponse& Resposta,
                                                    TNFSeParamsResponse& Params) {
  // Needs at least one note. The first one names the file for the whole batch: RPS number "123"
  // gives "Rps-0123.txt", and without a number the current date and milliseconds take its place.
  const std::string& Numero = Componente().NotasFiscais().PegaItem(0).NFSe.IdentificacaoRps.Numero;
  const std::string Nome =
      "Rps-0" + (Numero.empty() ? FormatDateTime("yyyymmddzzz", Agora()) : Numero) + ".txt";
  Resposta.XmlEnvio = Remessa(Nome, Params.Xml);
}

void TVEZuNFSeProviderISSBarueri::PreparaConsultaSituacao(TNFSeConsultaSituacaoResponse& Resposta) {
  // The protocol expected here is the ProtocoloRemessa that TrataRetornoRemessa stored. Without it
  // no request is built.
  if (Resposta.Protocolo.empty()) {
    AdicionaErro(Resposta, TMensagemNFSe::msgSemProtocolo);
    return;
  }
  TMensagemXml Xml;
  Inicio(Xml, "NFeLoteStatusArquivo");
  Resposta.XmlEnvio = Xml.Campo("", "ProtocoloRemessa", Resposta.Protocolo)
                          .Fecha("", "NFeLoteStatusArquivo")
                          .Xml();
}

void TVEZuNFSeProviderISSBarueri::PreparaConsultaLoteRps(TNFSeConsultaLoteRpsResponse& Resposta) {
  // Here Protocolo must hold the return file's name, as left by TrataRetornoConsultaSituacao, and
  // not the protocol of the remittance.
  if (Resposta.Protocolo.empty()) {
    AdicionaErro(Resposta, TMensagemNFSe::msgSemProtocolo);
    return;
  }
  TMensagemXml Xml;
  Inicio(Xml, "NFeLoteBaixarArquivo");
  Resposta.XmlEnvio = Xml.Campo("", "NomeArqRetorno", Resposta.Protocolo)
                          .Fecha("", "NFeLoteBaixarArquivo")
                          .Xml();
}

void TVEZuNFSeProviderISSBarueri::PreparaCancelaNFSe(TNFSeCancelaNFSeResponse& Resposta) {
  const TInfCancelamento& Info = Resposta.InfCancelamento();
  TNotasFiscais& Notas = Componente().NotasFiscais();
  // The checks run to the end so that one call reports all that is missing. The NFS-e number is
  // required even when the note is looked up by its RPS number.
  if (Info.NumeroNFSe.empty()) AdicionaErro(Resposta, TMensagemNFSe::msgSemNumeroNFSe);
  if (Info.CodigoCancelamento.empty()) AdicionaErro(Resposta, TMensagemNFSe::msgSemCodigoCancelamento);
  if (Info.MotivoCancelamento.empty()) AdicionaErro(Resposta, TMensagemNFSe::msgSemMotivoCancelamento);
  if (Notas.Count() == 0) AdicionaErro(Resposta, TMensagemNFSe::msgNenhumRps);
  if (Resposta.Erros.Count() > 0) {
    Resposta.Sucesso = false;
    return;
  }
  // A positive RPS number takes precedence for the lookup and for the file name: RPS 42 gives
  // "Rps-Canc-42.txt" whatever the NFS-e number is.
  const bool PorRps = Info.NumeroRps > 0;
  const std::string Chave = PorRps ? std::to_string(Info.NumeroRps) : Info.NumeroNFSe;
  TNotaFiscal* Achada =
      PorRps ? Notas.BuscaPorNumeroRps(Chave) : Notas.BuscaPorNumeroNFSe(Info.NumeroNFSe);
  // A note taken only for its other fields is left as it was.
  TNotaFiscal& Nota = Achada ? *Achada : Notas.PegaItem(0);
  // Snapshot taken before the note is changed. IdentificacaoRemessa and XmlRps are not assigned by
  // this method, but they are kept too, so that nothing GeraXml leaves in them stays on a borrowed
  // note.
  TNFSe& N = Nota.NFSe;
  const TStatusRPS Status = N.StatusRps;
  const std::string Motivo = N.MotivoCancelamento, Codigo = N.CodigoCancelamento, Numero = N.Numero,
                    IdRemessa = N.IdentificacaoRemessa, Rps = Nota.XmlRps;
  N.StatusRps = TStatusRPS::srCancelado;
  N.MotivoCancelamento = Info.MotivoCancelamento;
  N.CodigoCancelamento = Info.CodigoCancelamento;
  // The record names the NFS-e of the request.
  N.Numero = Info.NumeroNFSe;
  const std::string Arquivo = Nota.GeraXml();
  // The number is put back in both cases; the request's number was needed just while the record
  // was written.
  N.Numero = Numero;
  // A note that was found stays marked as cancelled and its file is saved. For the borrowed first
  // note, the changes are undone and no file is saved, since the record is about another NFS-e.
  if (Achada) {
    SalvaArquivoRps(Nota);
  } else {
    N.StatusRps = Status;
    N.MotivoCancelamento = Motivo;
    N.CodigoCancelamento = Codigo;
    N.IdentificacaoRemessa = IdRemessa;
    Nota.XmlRps = Rps;
  }
  Resposta.XmlEnvio = Remessa("Rps-Canc-" + Chave + ".txt", Arquivo);
}

void TVEZuNFSeProviderISSBarueri::PreparaConsultaNFSeServicoTomado(
    TNFSeConsultaNFSeResponse& Resposta) {
  const TInfConsultaNFSe& Info = Resposta.InfConsultaNFSe();
  TMensagemXml Xml;
  // Opened by hand rather than through Inicio, which would add the emitter's InscricaoMunicipal
  // and CPFCNPJContrib fields.
  Xml.Abre("", "NFeRecebidaPeriodo", DeclaracaoNamespacePadrao(NameSpace()));
  if (!Info.CNPJTomador.empty()) Xml.Campo("", "CPFCNPJTomador", Info.CNPJTomador);
  // The period goes out whole or not at all: with just one of the dates set, neither field is
  // written.
  if (Info.DataInicial > 0 && Info.DataFinal > 0)
    Xml.Campo("", "DataInicial", FormatDateTime("yyyy-mm-dd", Info.DataInicial))
        .Campo("", "DataFinal", FormatDateTime("yyyy-mm-dd", Info.DataFinal));
  if (!Info.CNPJPrestador.empty()) Xml.Campo("", "CPFCNPJPrestador", Info.CNPJPrestador);
  Resposta.Metodo = TOperacaoNFSe::opConsultarNFSeServicoTomado;
  Resposta.XmlEnvio =
      Xml.Campo("", "Pagina", std::to_string(Info.Pagina)).Fecha("", "NFeRecebidaPeriodo").Xml();
}

// Replies.

void TVEZuNFSeProviderISSBarueri::LeMensagensRetorno(TElementoXml No,
                                                     TNFSeWebserviceResponse& Resposta) {
  const TElementoXml Lista = No.FilhoLocal("ListaMensagemRetorno");
  if (!Lista) return;
  // Any code but "OK200" counts as an error, an empty one included, so a message group without a
  // code also makes the reply fail.
  const std::string Codigo = TextoDoFilho(Lista, "Codigo");
  if (Codigo == "OK200") return;
  TNFSeEventoCollectionItem& Erro = Resposta.Erros.AdicionaItem();
  Erro.Codigo = Codigo;
  Erro.Descricao = TextoDoFilho(Lista, "Mensagem");
  Erro.Correcao = TextoDoFilho(Lista, "Correcao");
}

std::optional<TArvoreXml> TVEZuNFSeProviderISSBarueri::LeRetorno(
    TNFSeWebserviceResponse& Resposta) {
  if (Resposta.XmlRetorno.empty()) {
    AdicionaErro(Resposta, TMensagemNFSe::msgXmlVazio);
    Resposta.Sucesso = false;
    return std::nullopt;
  }
  TArvoreXml Doc = TArvoreXml::Le(Resposta.XmlRetorno);
  LeMensagensRetorno(Doc.Raiz(), Resposta);
  // Sucesso follows the whole error list, so errors already in the response count as well. The
  // document is returned even then, and callers that need a good reply must test Sucesso.
  Resposta.Sucesso = Resposta.Erros.Count() == 0;
  return Doc;
}

void TVEZuNFSeProviderISSBarueri::TrataRetornoRemessa(TNFSeWebserviceResponse& Resposta) {
  try {
    const std::optional<TArvoreXml> Doc = LeRetorno(Resposta);
    if (!Doc) return;
    // The time is this machine's clock at reading, not one sent by the municipality. Both fields
    // are set even when the reply carried an error, and the protocol is then whatever text the
    // reply has, possibly empty.
    Resposta.Data = Agora();
    Resposta.Protocolo = TextoDoFilho(Doc->Raiz(), "ProtocoloRemessa");
  } catch (const std::exception& E) {
    ErroLeitura(Resposta, E);
  }
}

void TVEZuNFSeProviderISSBarueri::TrataRetornoEmite(TNFSeEmiteResponse& Resposta) {
  TrataRetornoRemessa(Resposta);
}

void TVEZuNFSeProviderISSBarueri::TrataRetornoCancelaNFSe(TNFSeCancelaNFSeResponse& Resposta) {
  TrataRetornoRemessa(Resposta);
}

void TVEZuNFSeProviderISSBarueri::TrataRetornoConsultaSituacao(
    TNFSeConsultaSituacaoResponse& Resposta) {
  try {
    const std::optional<TArvoreXml> Doc = LeRetorno(Resposta);
    if (!Doc) return;
    const TElementoXml Lista = Doc->Raiz().FilhoLocal("ListaNfeArquivosRPS");
    if (!Lista) {
      AdicionaErro(Resposta, TMensagemNFSe::msgXmlVazio);
      Resposta.Sucesso = false;
      return;
    }
    // A text that does not read as a date and time leaves the variant with another type, get_if
    // gives null, and the date becomes 0.
    const TValorCampoXml Envio =
        LeConteudoTipado("DataEnvioArq", TextoDoFilho(Lista, "DataEnvioArq"), tcxDataHora);
    const TDataHoraCampoXml* Data = std::get_if<TDataHoraCampoXml>(&Envio);
    Resposta.Data = Data ? Data->Valor : 0;
    Resposta.NumeroRps = TextoDoFilho(Lista, "CodigoRemessa");
    // Replaces the remittance protocol with the return file's name, the value
    // PreparaConsultaLoteRps sends next.
    Resposta.Protocolo = TextoDoFilho(Lista, "NomeArqRetorno");
    Resposta.Situacao = TextoDoFilho(Lista, "SituacaoArq");
    bool Ok = false;
    Resposta.DescSituacao =
        DescreveSituacaoLoteRps(DecodificaSituacaoLoteRps(Ok, Resposta.Situacao));
  } catch (const std::exception& E) {
    ErroLeitura(Resposta, E);
  }
}

std::string TVEZuNFSeProviderISSBarueri::BaixaNota(const std::string& Link) {
  TRequisicaoHttp Requisicao;
  Requisicao.Metodo = "GET";
  Requisicao.Url = Link;
  // An exception here ends in the catch of TrataRetornoConsultaLoteRps, after the response has
  // already received its number, series, protocol and link.
  const TRespostaHttp Resposta =
      Componente().SSL().ExecutaRequisicao(Requisicao, PegaConfigGeral().UseCertificateHTTP);
  return TextoDaResposta(Resposta, Resposta.Corpo);
}

void TVEZuNFSeProviderISSBarueri::TrataRetornoConsultaLoteRps(
    TNFSeConsultaLoteRpsResponse& Resposta) {
  try {
    const std::optional<TArvoreXml> Doc = LeRetorno(Resposta);
    if (!Doc) return;
    const std::string Base64 = TextoDoFilho(Doc->Raiz(), "ArquivoRPSBase64");
    // A reply without a file is an error of its own, added to any message LeRetorno has already
    // recorded.
    if (Base64.empty()) {
      AdicionaErro(Resposta, TMensagemNFSe::msgXmlVazio);
      Resposta.Sucesso = false;
      return;
    }
    const std::optional<std::string> Bytes = DecodificaBase64(Base64);
    if (!Bytes) throw EVEZuNFSeException("Arquivo de retorno inválido.");
    // The conversion has to come before any column is cut: the Utf8 helpers measure and slice the
    // lines, and raw Windows-1252 accents are not valid UTF-8.
    std::string Arquivo = Windows1252ParaUtf8(*Bytes);
    const std::vector<std::string> Lista = Linhas(Arquivo);
    for (const std::string& Linha : Lista) {
      // Fault codes sit after column 1970, so shorter lines have none to give. The length test
      // also comes first to guarantee that Linha[0] exists.
      if (Utf8::Tamanho(Linha) < 1972 || std::string("1239").find(Linha[0]) == std::string::npos)
        continue;
      for (const std::string& Codigo : CodigosDeErro(Linha)) {
        const int Valor = DecodificaCodigoErro(Codigo);
        // A line can carry several codes and each becomes its own error; a code outside the table
        // is still recorded, with "Desconhecido" as its texts.
        TNFSeEventoCollectionItem& Erro = Resposta.Erros.AdicionaItem();
        Erro.Codigo = Codigo;
        Erro.Descricao = DescreveCodigoErro(Valor);
        Erro.Correcao = DescreveCorrecaoErro(Valor);
      }
    }
    Resposta.Sucesso = Resposta.Erros.Count() == 0;
    const std::string Primeira = Lista.empty() ? std::string() : Lista[0];
    Resposta.NumeroRps = Identificacao(Primeira);
    // From here on the file must be an accepted one with a detail line after the header. Otherwise
    // the response keeps its errors and RPS number, and no note is loaded.
    if (!Resposta.Sucesso || Utf8::Tamanho(Primeira) <= 26 || Lista.size() < 2) return;

    const std::string& Detalhe = Lista[1];
    // The text "1" is the one the profile pairs with ArquivoImportado, set directly because an
    // accepted return file carries no situation field that is read here.
    Resposta.Situacao = "1";
    Resposta.DescSituacao = TextoMensagem(TMensagemNFSe::sitArquivoImportado).Texto;
    // Protocolo changes meaning once more: it now holds columns 27 to 50, which the note reader
    // stores as CodigoVerificacao, and it is the authentication code of the link below.
    Resposta.Protocolo = ColunaBarueri(Detalhe, 27, 50);
    Resposta.NumeroNota = ColunaBarueri(Detalhe, 7, 12);
    Resposta.SerieRps = ColunaBarueri(Detalhe, 51, 54);
    Resposta.SerieNota = ColunaBarueri(Detalhe, 2, 6);
    Resposta.Data = DataBarueri(ColunaBarueri(Detalhe, 13, 20), ColunaBarueri(Detalhe, 21, 26));
    // The link is built in environment 1 with a configured address; columns 94 to 107 are the
    // taker's document. Both values are encoded because they become part of a query string.
    if (Componente().Configuracoes().WebServices().AmbienteCodigo() == 1 &&
        !PegaConfigWebServices().Producao.LinkURL.empty())
      Resposta.Link = PegaConfigWebServices().Producao.LinkURL +
                      "?codigoautenticidade=" + CodificaParteUrl(Resposta.Protocolo) +
                      "&numdoc=" + CodificaParteUrl(ColunaBarueri(Detalhe, 94, 107));
    if (!Resposta.Link.empty()) {
      const std::string Nota = BaixaNota(Resposta.Link);
      // The download replaces the return file only if it holds the expected answer; with any other
      // page the note is read from the fixed-width lines. LeXml looks for the same mark to choose
      // its XML path.
      if (Nota.find("<ConsultarNfeServPrestadoResposta") != std::string::npos)
        Arquivo = std::string(DeclaracaoXmlUtf8) + SemDeclaracaoXml(Nota);
    }
    // The lookup uses the number in the header line, and its result, possibly null, tells
    // CarregaNotaXml which note to fill.
    TNotaFiscal* Nota = Componente().NotasFiscais().BuscaPorNumeroRps(Resposta.NumeroRps);
    SalvaArquivoNFSe(CarregaNotaXml(Nota, Arquivo));
  } catch (const std::exception& E) {
    ErroLeitura(Resposta, E);
  }
}

void TVEZuNFSeProviderISSBarueri::TrataRetornoConsultaNFSeServicoTomado(
    TNFSeConsultaNFSeResponse& Resposta) {
  TNotasFiscais& Notas = Componente().NotasFiscais();
  // Cleared before the reply is read, so notes of an earlier query do not remain after a failed
  // one.
  Notas.Clear();
  try {
    const std::optional<TArvoreXml> Doc = LeRetorno(Resposta);
    if (!Doc) return;
    TElementoXml Lista = Doc->Raiz().FilhoLocal("ListaNfe");
    // The message may stand inside ListaNfe as well as at the root, where LeRetorno has already
    // looked. Without ListaNfe, the notes are sought directly under the root.
    if (Lista)
      LeMensagensRetorno(Lista, Resposta);
    else
      Lista = Doc->Raiz();
    Resposta.Sucesso = Resposta.Erros.Count() == 0;
    const std::vector<TElementoXml> Compostas = Lista.Filhos("CompNfe");
    if (Compostas.empty()) {
      AdicionaErro(Resposta, TMensagemNFSe::msgNenhumaNFSe);
      return;
    }
    for (const TElementoXml& Composta : Compostas) {
      const std::string Numero =
          TextoDoFilho(Composta.FilhoLocal("Nfe").FilhoLocal("InfNFe"), "NumeroNfe");
      // As the collection starts empty, the lookup can only match a note loaded earlier in this
      // same loop, when a number is repeated in the reply.
      SalvaArquivoNFSe(CarregaNotaXml(Notas.BuscaPorNumeroNFSe(Numero), Composta.XmlExterno()));
    }
  } catch (const std::exception& E) {
    ErroLeitura(Resposta, E);
  }
}

// Web service.

TVEZuNFSeXWebserviceISSBarueri::TVEZuNFSeXWebserviceISSBarueri(TVEZuNFSeX& Componente,
                                                               std::string URL,
                                                               TOperacaoNFSe Operacao,
                                                               std::string NameSpace)
    : TVEZuNFSeXWebserviceSoap12(Componente, "application/soap+xml", "POST", std::move(URL),
                                 Operacao),
      FNameSpace(std::move(NameSpace)) {}

// Common path of the five operations below: the request travels as CDATA inside MensagemXML, so
// its own tags are not parsed as part of the envelope. MensagemOriginal keeps the request without
// that wrapping.
std::string TVEZuNFSeXWebserviceISSBarueri::Envia(const std::string& Operacao,
                                                  const std::string& Mensagem) {
  MensagemOriginal = Mensagem;
  // The query of notes received opens with two blanks and a default namespace.
  const std::string Atributos =
      Operacao == "ConsultaNFeRecebidaPeriodo" ? " " + DeclaracaoNamespacePadrao(FNameSpace) : std::string();
  const std::string Corpo = TMensagemXml()
                                .Abre("nfe:", Operacao, Atributos)
                                .Campo("nfe:", "VersaoSchema", "1")
                                .Abre("nfe:", "MensagemXML")
                                .Pronto(EnvolveCData(Mensagem))
                                .Fecha("nfe:", "MensagemXML")
                                .Fecha("nfe:", Operacao)
                                .Xml();
  // Action and result names derive from the operation: NFeLoteStatusArquivo is sent as the
  // namespace plus "/NFeLoteStatusArquivo" and answered in NFeLoteStatusArquivoResult. A new
  // operation that breaks this pattern cannot use Envia.
  return ExecutaEnvio(FNameSpace + "/" + Operacao, "", Corpo, {Operacao + "Result"},
                      {AtributoNamespace("nfe", FNameSpace)});
}

// The header argument is ignored here and in the other operations, since Envia passes an empty
// header.
std::string TVEZuNFSeXWebserviceISSBarueri::Recepcionar(const std::string&,
                                                        const std::string& Mensagem) {
  return Envia("NFeLoteEnviarArquivo", Mensagem);
}

std::string TVEZuNFSeXWebserviceISSBarueri::ConsultarSituacao(const std::string&,
                                                              const std::string& Mensagem) {
  return Envia("NFeLoteStatusArquivo", Mensagem);
}

std::string TVEZuNFSeXWebserviceISSBarueri::ConsultarLote(const std::string&,
                                                          const std::string& Mensagem) {
  return Envia("NFeLoteBaixarArquivo", Mensagem);
}

std::string TVEZuNFSeXWebserviceISSBarueri::ConsultarNFSeServicoTomado(
    const std::string&, const std::string& Mensagem) {
  return Envia("ConsultaNFeRecebidaPeriodo", Mensagem);
}

// Same operation as Recepcionar: what makes it a cancellation is the content of the file built by
// PreparaCancelaNFSe.
std::string TVEZuNFSeXWebserviceISSBarueri::Cancelar(const std::string&,
                                                     const std::string& Mensagem) {
  return Envia("NFeLoteEnviarArquivo", Mensagem);
}

}  // namespace NFSe
