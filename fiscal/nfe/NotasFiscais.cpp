#include "fiscal/nfe/NotasFiscais.h"

#include <filesystem>
#include <optional>
#include <utility>

#include "fiscal/core/Auxiliar.h"
#include "fiscal/core/DFeException.h"
#include "fiscal/core/DFeSSL.h"
#include "fiscal/core/DFeUtil.h"
#include "fiscal/core/FormaCanonica.h"
#include "fiscal/core/Validador.h"
#include "fiscal/nfe/ComponenteNFe.h"
#include "platform/base/Codificacao.h"
#include "platform/base/Erros.h"
#include "platform/base/Numero.h"
#include "platform/base/Texto.h"
#include "platform/crypto/AssinaturaXml.h"
#include "platform/crypto/Base64.h"
#include "platform/xml/DocumentoXml.h"

namespace fs = std::filesystem;

namespace {

std::string ComDelimitador(std::string Pasta) {
  if (!Pasta.empty() && !Pasta.ends_with('/')) Pasta += '/';
  return Pasta;
}

constexpr std::string_view AssinaturaDescartada =
    "Assinatura descartada: o conteúdo assinado da nota mudou ao gerar o XML; assine a nota "
    "novamente.";

// What a signature's SignedInfo, value and KeyInfo are made of.
std::string AssinaturaFeita(const TSignature& S) {
  std::string Marca;
  for (const std::string* Campo : {&S.URI, &S.DigestValue, &S.SignatureValue, &S.X509Certificate,
                                   &S.SignatureMethod, &S.DigestMethod})
    Marca.append(*Campo).push_back('\0');
  return Marca;
}

}  // namespace

NotaFiscal::NotaFiscal(TComponenteNFe& Componente) : FComponente(Componente) {
  TConfiguracoesNFe& C = Componente.Configuracoes();
  NFe.ide.mod = C.Geral().ModeloDFCodigo();
  NFe.infNFe.versao = ConverteVersaoDFEmNumero(C.Geral().VersaoDF());
  NFe.ide.tpNF = nfSaida;
  NFe.ide.indPag = pgAVista;
  NFe.ide.verProc = "VEZuNFe";
  NFe.ide.tpAmb = C.WebServices().Ambiente;
  NFe.ide.tpEmis = C.Geral().FormaEmissao;
  if (const auto Tipo = Componente.TipoDANFE()) NFe.ide.tpImp = *Tipo;
  NFe.emit.enderEmit.xPais = "BRASIL";
  NFe.emit.enderEmit.cPais = 1058;
  NFe.emit.enderEmit.nro = "SEM NUMERO";
  NFe.dest.enderDest.xPais = "BRASIL";
  NFe.dest.enderDest.cPais = 1058;
}

const std::string& NotaFiscal::GeraXml() {
  // A signature made here is confirmed by the digest of what is written
  // again, without reading the text back.
  std::optional<TFormaCanonica> Forma;
  if (!FAssinaturaFeita.empty() && FAssinaturaFeita == AssinaturaFeita(NFe.Signature))
    Forma.emplace("NFe", "infNFe", FResumoFeito);
  EscreveXml(Forma ? &*Forma : nullptr, true);
  AtribuiXmlEscrito();
  return TextoXml;
}

void NotaFiscal::AtribuiXmlEscrito() {
  TextoXml = XmlUtf8Declarado(std::move(NFeW.Gerador.ArquivoFormatoXML));
  NFeW.Gerador.ArquivoFormatoXML.clear();
  if (NFeW.AssinaturaGravada())
    TextoXmlAssinado = TextoXml;
  else
    TextoXmlAssinado.clear();
}

void NotaFiscal::EscreveXml(TFormaCanonica* Forma, bool ConfereResumo) {
  const std::string IdAnterior = NFe.infNFe.Id;
  TConfiguracoesNFe& C = FComponente.Configuracoes();
  TGeradorOpcoes& Motor = NFeW.Gerador.Opcoes;
  Motor.FormatoAlerta = C.Geral().FormatoAlerta();
  Motor.RetirarAcentos = C.Geral().RetirarAcentos;
  Motor.RetirarEspacos = C.Geral().RetirarEspacos;
  Motor.IdentarXML = C.Geral().IdentarXML;
  NFeW.Opcoes.NormatizarMunicipios = C.Arquivos().NormatizarMunicipios;
  NFeW.Opcoes.PathArquivoMunicipios = C.Arquivos().PathArquivoMunicipios;
  NFeW.Opcoes.CamposFatObrigatorios = C.Geral().CamposFatObrigatorios;
  NFeW.Opcoes.ForcarGerarTagRejeicao938 = C.Geral().ForcarGerarTagRejeicao938;
  NFeW.Opcoes.ForcarGerarTagRejeicao906 = C.Geral().ForcarGerarTagRejeicao906;
  NFeW.Opcoes.GerarTXTSimultaneamente = false;
  ObtemConfFusoHorario().Copia(C.WebServices().TimeZoneConf);
  NFeW.IdCSRT = C.RespTec().IdCSRT;
  NFeW.CSRT = C.RespTec().CSRT;
  const TAcompanhaEscrita Acompanha(NFeW.Gerador, Forma);
  NFeW.GeraXml();
  if (AssinaturaObsoleta(ConfereResumo ? Forma : nullptr)) {
    NFe.Signature.Copia(TSignature());
    if (Forma) Forma->Reinicia();
    NFeW.GeraXml();
    NFeW.Gerador.RegistraAlerta("XS01", "Signature", "Assinatura", AssinaturaDescartada);
  }
  if (!ArquivoXml.empty() && NFe.infNFe.Id != IdAnterior)
    ArquivoXml = MontaCaminhoArquivo("", fs::path(ArquivoXml).parent_path().string());
  AlertasGeracao.clear();
  for (const std::string& Alerta : NFeW.Gerador.ListaDeAlertas)
    AlertasGeracao += (AlertasGeracao.empty() ? "" : "\r\n") + Alerta;
}

// A signature kept from a loaded note no longer matches what the writer
// wrote, e.g. once decimals or the homologation name were written anew.
// Conferida followed the writing of a note that holds the signature it made.
bool NotaFiscal::AssinaturaObsoleta(TFormaCanonica* Conferida) const {
  const TSignature& S = NFe.Signature;
  if (S.DigestValue.empty() || S.SignatureValue.empty()) return false;
  if (Conferida && Conferida->ElementoSeguido() && S.URI == "#" + Conferida->Id() &&
      CodificaBase64(Conferida->Resumo()) == S.DigestValue)
    return false;
  const std::string& Xml = NFeW.Gerador.ArquivoFormatoXML;
  std::string Motivo;
  return Xml.find("<Signature") != std::string::npos && !VerificaAssinaturaXml(Xml, "Id", Motivo);
}

void NotaFiscal::ConfereEmitente() {
  const std::string Documento = SomenteDigitos(NFe.emit.CNPJCPF);
  const std::string Certificado = SomenteDigitos(FComponente.SSL().CertCNPJ());
  if (Documento.size() != 14 || Certificado.size() != 14) return;
  const std::string Erro = ObtemErroCnpj(Documento);
  if (!Erro.empty()) throw EVEZuNFeException("Erro CNPJ Documento: " + Erro);
  if (Documento.substr(0, 8) != Certificado.substr(0, 8))
    throw EVEZuNFeException("O CNPJ do Documento é diferente do CNPJ do Certificado Digital");
}

void NotaFiscal::LeAssinatura() {
  // Read from the Signature element on, not through the whole note.
  std::string_view Xml = TextoXmlAssinado;
  if (const size_t Inicio = Xml.find("<Signature"); Inicio != std::string_view::npos)
    Xml.remove_prefix(Inicio);
  TSignature& S = NFe.Signature;
  S.URI = ExtraiUriDoElemento(Xml, "Reference", "URI");
  S.DigestValue = ConteudoSemCaixa(Xml, "DigestValue").value_or("");
  S.SignatureValue = ConteudoSemCaixa(Xml, "SignatureValue").value_or("");
  S.X509Certificate = ConteudoSemCaixa(Xml, "X509Certificate").value_or("");
  S.LeAlgoritmos(Xml);
}

// The writer's text is signed as it was written; what the writer cannot
// follow is signed by the XML signature library, with the same result.
void NotaFiscal::Assina() {
  if (!FComponente.LeOnAntesDeAssinar()) ConfereEmitente();
  TDFeSSL& SSL = FComponente.SSL();
  TFormaCanonica Forma("NFe", "infNFe", ResumoAssinatura(SSL.SSLDgst));
  EscreveXml(&Forma);
  if (SSL.AntesDeAssinar || !Forma.Pronta()) {
    AtribuiXmlEscrito();
    AtribuiXmlOriginal(SSL.Assina(TextoXml, "NFe", "infNFe"));
    TextoXmlAssinado = TextoXml;
    LeAssinatura();
  } else {
    TAssinaturaEnvelopada A;
    try {
      A = SSL.AssinaResumoCanonico(Forma.Id(), Forma.Resumo());
    } catch (const EVEZuDFeException&) {
      AtribuiXmlEscrito();
      throw;
    }
    TextoXml = Forma.DocumentoAssinado(std::move(NFeW.Gerador.ArquivoFormatoXML), A.Elemento);
    TextoXmlAssinado = TextoXml;
    TSignature& S = NFe.Signature;
    S.URI = "#" + Forma.Id();
    S.DigestValue = std::move(A.DigestValue);
    S.SignatureValue = std::move(A.SignatureValue);
    S.X509Certificate = std::move(A.X509Certificate);
    S.AtribuiAlgoritmos(SSL.SSLDgst);
  }
  FAssinaturaFeita = AssinaturaFeita(NFe.Signature);
  FResumoFeito = ResumoAssinatura(SSL.SSLDgst);
  if (NFe.ide.mod == 65) {
    const double Versao = NFe.infNFe.VersaoEfetiva();
    NFe.infNFeSupl.qrCode = FComponente.MontaUrlQrCode(NFe);
    if (Versao >= 4)
      NFe.infNFeSupl.urlChave = FComponente.MontaUrlConsultaNFCe(NFe.ide.cUF, NFe.ide.tpAmb, Versao);
    GeraXml();
  }
  const TArquivosConfNFe& Arquivos = FComponente.Configuracoes().Arquivos();
  if (Arquivos.Salvar && !Arquivos.SalvarApenasNFeProcessadas)
    FComponente.SalvaArquivoXml(ArquivoXml.empty() ? MontaCaminhoArquivo("", "") : ArquivoXml,
                                TextoXmlAssinado);
}

void NotaFiscal::Valida() {
  const std::string& Xml = TextoXmlAssinado.empty() ? TextoXml : TextoXmlAssinado;
  const double Versao = NFe.infNFe.VersaoEfetiva();
  bool Ok;
  const TdfVersaoDF VersaoDF = ConverteNumeroEmVersaoDF(Ok, Versao);
  const TdfModeloDF Modelo = ConverteTextoEmModeloDF(Ok, std::to_string(NFe.ide.mod));
  const TServicoNFe Layout = TComponenteNFe::UsaServicoAutorizacao(VersaoDF, Modelo, NFe.ide.cUF)
                                 ? snAutorizacao
                                 : snRecepcao;
  const std::string Elemento = ExtraiElementoComNamespace(Xml, "NFe", NamespaceNFe);
  std::string Erro;
  bool Valido = false;
  if (Elemento.empty())
    Erro = "NFe não encontrada no XML";
  else
    Valido = FComponente.SSL().Valida(
        Elemento, FComponente.MontaNomeArquivoSchema(Layout, Versao, SubpastaDoPacote(PacoteDaNFe(NFe))), Erro);
  if (Valido) {
    if (FComponente.RegrasNFe()) FComponente.RegrasNFe()(NFe);
    return;
  }
  MensagemValidacao = "Falha na validação dos dados da nota: " + std::to_string(NFe.ide.nNF) +
                      "\r\n" + AlertasGeracao;
  MensagemValidacaoDetalhada = MensagemValidacao + "\r\n" + Erro;
  throw EVEZuNFeException(FComponente.Configuracoes().Geral().ExibirErroSchema
                              ? MensagemValidacaoDetalhada
                              : MensagemValidacao);
}

bool NotaFiscal::LeXml(const std::string& Xml) {
  RecusaEntidadesDeclaradas(Xml);
  AtribuiXmlOriginal(Xml);
  // Entities stay for the reader, which decodes each value once.
  NFeR.Leitor.Arquivo = TextoXml;
  TrocaTodos(NFeR.Leitor.Arquivo, " xmlns=\"" + std::string(NamespaceNFe) + "\"", {});
  NFeR.LeXml();
  return true;
}

bool NotaFiscal::GravaXmlNFe(const std::string& NomeArquivo, const std::string& Pasta) {
  if (TextoXml.empty()) GeraXml();
  ArquivoXml = MontaCaminhoArquivo(NomeArquivo, Pasta);
  return FComponente.SalvaArquivoXml(ArquivoXml, TextoXml);
}

std::string NotaFiscal::MontaNomeArquivo() const {
  const std::string Numero = PegaNumId();
  if (Numero.empty()) throw EVEZuNFeException("ID Inválido. Impossível Salvar XML");
  return Numero + "-nfe.xml";
}

std::string NotaFiscal::MontaPastaArquivo() const {
  TArquivosConfNFe& Arquivos = FComponente.Configuracoes().Arquivos();
  const TDateTime Data = Arquivos.EmissaoPathNFe ? NFe.ide.dEmi : Now();
  return ComDelimitador(Arquivos.MontaPathNFe(Data, NFe.emit.CNPJCPF, NFe.emit.IE, NFe.ide.mod));
}

std::string NotaFiscal::MontaCaminhoArquivo(std::string NomeArquivo, std::string Pasta) const {
  if (NomeArquivo.empty()) NomeArquivo = MontaNomeArquivo();
  if (fs::path(NomeArquivo).has_parent_path()) return NomeArquivo;
  Pasta = Pasta.empty() ? MontaPastaArquivo() : ComDelimitador(Pasta);
  return Pasta + NomeArquivo;
}

const std::string& NotaFiscal::PegaXmlAssinado() {
  if (TextoXmlAssinado.empty()) Assina();
  return TextoXmlAssinado;
}

void NotaFiscal::AtribuiXmlOriginal(const std::string& Xml) {
  TextoXml = XmlUtf8Declarado(Xml);
  if (VerificaXmlAssinado(TextoXml))
    TextoXmlAssinado = TextoXml;
  else
    TextoXmlAssinado.clear();
}

std::string NotaFiscal::PegaNumId() const { return SomenteDigitos(NFe.infNFe.Id); }

bool NotaFiscal::VerificaAutorizacaoNFe() const {
  return TComponenteNFe::VerificaStatusConfirmado(NFe.procNFe.cStat);
}

bool NotaFiscal::VerificaProcessada() const {
  return TComponenteNFe::VerificaStatusProcessado(NFe.procNFe.cStat);
}

TNotasFiscais::TNotasFiscais(TVEZuDFe& Dono) : FDono([&]() -> TComponenteNFe& {
  auto* NFe = dynamic_cast<TComponenteNFe*>(&Dono);
  if (!NFe) throw EVEZuNFeException("AOwner deve ser do tipo TVEZuNFe");
  return *NFe;
}()) {}

NotaFiscal& TNotasFiscais::AdicionaNotaNFe() {
  return *FItens.emplace_back(std::make_unique<NotaFiscal>(FDono));
}

void TNotasFiscais::GeraXmlTodasNFe() {
  for (const auto& Nota : FItens) Nota->GeraXml();
}

void TNotasFiscais::AssinaTodasNFe() {
  for (const auto& Nota : FItens) Nota->Assina();
}

void TNotasFiscais::ValidaTodasNFe() {
  for (const auto& Nota : FItens) Nota->Valida();
}

bool TNotasFiscais::CarregaXmlNFe(const std::string& Xml, bool Regerar) {
  for (const std::string& Peca :
       SeparaDocumentos(ParaUtf8SemDeclaracao(Xml), "NFe", {"nfeProc", "procNFe"})) {
    NotaFiscal& Nota = AdicionaNotaNFe();
    Nota.LeXml(Peca);
    if (Regerar) Nota.GeraXml();
  }
  return !FItens.empty();
}

bool TNotasFiscais::CarregaArquivoNFe(const std::string& Arquivo, bool Regerar) {
  auto Conteudo = LeArquivoSeExistir(Arquivo, TamanhoMaximoArquivoNFe);
  if (!Conteudo) throw EInOutError("Não foi possível abrir o arquivo " + Arquivo + ".");
  return CarregaConteudoArquivoNFe(std::move(*Conteudo), Arquivo, Regerar);
}

bool TNotasFiscais::CarregaConteudoArquivoNFe(std::string Texto, const std::string& Arquivo, bool Regerar) {
  if (!Texto.starts_with("<?xml")) Texto = std::string(DeclaracaoXmlUtf8) + Texto;
  const size_t Antes = FItens.size();
  if (!CarregaXmlNFe(Texto, Regerar)) return false;
  for (size_t I = Antes; I < FItens.size(); ++I) FItens[I]->ArquivoXml = Arquivo;
  return true;
}

bool TNotasFiscais::GravaXmlTodasNFe(const std::string& Caminho) {
  const fs::path Arquivo(Caminho);
  for (const auto& Nota : FItens)
    if (!Nota->GravaXmlNFe(Arquivo.filename().string(), Arquivo.parent_path().string()))
      return false;
  return true;
}
