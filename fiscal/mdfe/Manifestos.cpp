/*
 * Takes a manifest from its model to written, signed, validated and saved XML, and from loaded
 * text back to the model. AtribuiXmlOriginal ties the two stored texts together: XmlAssinado
 * follows XmlOriginal when that text is signed and is emptied otherwise. Signing writes the XML
 * from the model itself, while validation works on the texts already stored. The collection owns
 * the manifests and runs the same steps over them in the order they were added, and failures
 * travel as exceptions.
 */
#include "fiscal/mdfe/Manifestos.h"

#include <filesystem>
#include <utility>

#include "fiscal/core/Auxiliar.h"
#include "fiscal/core/DFeException.h"
#include "fiscal/core/DFeSSL.h"
#include "fiscal/core/DFeUtil.h"
#include "fiscal/core/FormaCanonica.h"
#include "fiscal/core/Validador.h"
#include "fiscal/mdfe/VEZuMDFe.h"
#include "platform/base/Erros.h"
#include "platform/base/Texto.h"
#include "platform/xml/DocumentoXml.h"

namespace fs = std::filesystem;

namespace MDFe {

namespace {

std::string ComBarra(std::string Pasta) {
  if (!Pasta.empty() && !Pasta.ends_with('/')) Pasta += '/';
  return Pasta;
}

// The tag of the modal group a schema names; empty for none.
std::string TagDoModal(TSchemaMDFe Schema) {
  switch (Schema) {
    case schmdfeModalRodoviario: return "rodo";
    case schmdfeModalAereo: return "aereo";
    case schmdfeModalAquaviario: return "aquav";
    case schmdfeModalFerroviario: return "ferrov";
    default: return {};
  }
}

}  // namespace

// These values are copied once. EscreveXml takes the writer's options from the settings at each
// writing, but it does not copy a later change of version, environment or emission form into a
// manifest already created.
Manifesto::Manifesto(TVEZuMDFe& Componente) : FComponente(Componente) {
  TConfiguracoesMDFe& C = Componente.Configuracoes();
  MDFe.ide.mod = "58";
  MDFe.infMDFe.Versao = ConverteVersaoMDFeEmNumero(C.Geral().VersaoDF());
  MDFe.ide.verProc = "VEZuMDFe";
  MDFe.ide.tpAmb = C.WebServices().Ambiente;
  MDFe.ide.tpEmis = C.Geral().FormaEmissao;
}

std::string Manifesto::GeraXml() {
  EscreveXml(nullptr);
  AtribuiXmlOriginal(MDFeW.Gerador.ArquivoFormatoXML);
  return XmlOriginal;
}

void Manifesto::EscreveXml(TFormaCanonica* Forma) {
  const std::string IdAnterior = MDFe.infMDFe.ID;
  TConfiguracoesMDFe& C = FComponente.Configuracoes();
  TGeradorOpcoes& Motor = MDFeW.Gerador.Opcoes;
  Motor.FormatoAlerta = C.Geral().FormatoAlerta();
  Motor.RetirarAcentos = C.Geral().RetirarAcentos;
  Motor.RetirarEspacos = C.Geral().RetirarEspacos;
  Motor.IdentarXML = C.Geral().IdentarXML;
  MDFeW.Opcoes.NormatizarMunicipios = C.Arquivos().NormatizarMunicipios;
  MDFeW.Opcoes.PathArquivoMunicipios = C.Arquivos().PathArquivoMunicipios;
  ObtemConfFusoHorario().Copia(C.WebServices().TimeZoneConf);
  MDFeW.IdCSRT = C.RespTec().IdCSRT;
  MDFeW.CSRT = C.RespTec().CSRT;
  {
    const TAcompanhaEscrita Acompanha(MDFeW.Gerador, Forma);
    MDFeW.GeraXml();
  }
  // A new key means a new file name: "/x/old-mdfe.xml" becomes "/x/" plus the new digits plus
  // "-mdfe.xml". An empty NomeArquivo stays empty, and one without a folder moves to the folder of
  // CalculaPastaArquivo.
  if (!NomeArquivo.empty() && MDFe.infMDFe.ID != IdAnterior)
    NomeArquivo = CalculaNomeArquivoCompleto("", fs::path(NomeArquivo).parent_path().string());
  Alertas.clear();
  for (const std::string& Alerta : MDFeW.Gerador.ListaDeAlertas)
    Alertas += (Alertas.empty() ? "" : "\r\n") + Alerta;
}

// Compares only when both numbers have 14 digits, so an 11-digit CPF on either side skips the
// check. The first 8 digits name the company and the rest its branch and check digits, so the
// certificate of branch 0001 may sign for branch 0002.
void Manifesto::ConfereEmitente() {
  const std::string Documento = SomenteDigitos(MDFe.emit.CNPJCPF);
  const std::string Certificado = SomenteDigitos(FComponente.SSL().CertCNPJ());
  if (Documento.size() != 14 || Certificado.size() != 14) return;
  const std::string Erro = ObtemErroCnpj(Documento);
  if (!Erro.empty()) throw EVEZuMDFeException("Erro CNPJ Documento: " + Erro);
  if (Documento.substr(0, 8) != Certificado.substr(0, 8))
    throw EVEZuMDFeException("O CNPJ do Documento é diferente do CNPJ do Certificado Digital");
}

// The library gives back only text, so the signature values are read from it into the model, where
// the second writing in Assina can find them. An element that is not found leaves its value empty.
void Manifesto::LeAssinatura() {
  TSignature& S = MDFe.Signature;
  S.URI = ExtraiUriDoElemento(XmlAssinado, "Reference", "URI");
  S.DigestValue = ConteudoSemCaixa(XmlAssinado, "DigestValue").value_or("");
  S.SignatureValue = ConteudoSemCaixa(XmlAssinado, "SignatureValue").value_or("");
  S.X509Certificate = ConteudoSemCaixa(XmlAssinado, "X509Certificate").value_or("");
  S.LeAlgoritmos(XmlAssinado);
}

// The writer's text is signed as it was written; what the writer cannot
// follow is signed by the XML signature library, with the same result.
void Manifesto::Assina() {
  if (!FComponente.LeOnAntesDeAssinar()) ConfereEmitente();
  // AtribuiXmlOriginal may empty XmlAssinado on the way; the copy lets the outer catch put it
  // back, so a failed signing keeps the earlier signed text.
  const std::string AssinadoAntes = XmlAssinado;
  TDFeSSL& SSL = FComponente.SSL();
  bool PelaBiblioteca = false;
  try {
    TFormaCanonica Forma("MDFe", "infMDFe", ResumoAssinatura(SSL.SSLDgst));
    EscreveXml(&Forma);
    PelaBiblioteca = SSL.AntesDeAssinar || !Forma.Pronta();
    if (PelaBiblioteca) {
      AtribuiXmlOriginal(MDFeW.Gerador.ArquivoFormatoXML);
      AtribuiXmlOriginal(SSL.Assina(XmlOriginal, "MDFe", "infMDFe"));
    } else {
      TAssinaturaEnvelopada A;
      try {
        A = SSL.AssinaResumoCanonico(Forma.Id(), Forma.Resumo());
      } catch (const EVEZuDFeException&) {
        AtribuiXmlOriginal(MDFeW.Gerador.ArquivoFormatoXML);
        throw;
      }
      // The writer's text is moved out here, so this has to come after the signature succeeded:
      // the catch above still needs that text.
      XmlOriginal = Forma.DocumentoAssinado(std::move(MDFeW.Gerador.ArquivoFormatoXML), A.Elemento);
      XmlAssinado = XmlOriginal;
      TSignature& S = MDFe.Signature;
      S.URI = "#" + Forma.Id();
      S.DigestValue = std::move(A.DigestValue);
      S.SignatureValue = std::move(A.SignatureValue);
      S.X509Certificate = std::move(A.X509Certificate);
      S.AtribuiAlgoritmos(SSL.SSLDgst);
    }
  } catch (...) {
    XmlAssinado = AssinadoAntes;
    throw;
  }
  if (PelaBiblioteca) {
    XmlAssinado = XmlOriginal;
    LeAssinatura();
  }
  // The QR code needs the final key, so it follows the first writing, which may recompute it.
  // GeraXml then writes the model again, now holding the signature and the QR code, and replaces
  // the stored texts.
  MDFe.infMDFeSupl.qrCodMDFe = FComponente.MontaUrlQRCode(
      MDFe.ide.cUF, MDFe.ide.tpAmb, MDFe.ide.tpEmis, MDFe.infMDFe.ID, MDFe.infMDFe.Versao);
  GeraXml();
  const TArquivosConfMDFe& Arquivos = FComponente.Configuracoes().Arquivos();
  if (Arquivos.Salvar && !Arquivos.SalvarApenasMDFeProcessados)
    FComponente.SalvaArquivoXml(
        NomeArquivo.empty() ? CalculaNomeArquivoCompleto("", "") : NomeArquivo, XmlAssinado);
}

void Manifesto::Valida() {
  // Nothing is generated here, so GeraXml, Assina or LeXml has to run first.
  const std::string& Xml = XmlAssinado.empty() ? XmlOriginal : XmlAssinado;
  const double Versao = MDFe.infMDFe.Versao;
  const bool ExibirCompleto = FComponente.Configuracoes().Geral().ExibirErroSchema;
  // Always throws, so the code after each call can rely on the value just tested. Both texts are
  // stored, whichever one the exception carries.
  const auto Falha = [&](const std::string& Texto, const std::string& Erro) {
    ErroValidacao = Texto + std::to_string(MDFe.ide.nMDF) + "\r\n" + Alertas;
    ErroValidacaoCompleto = ErroValidacao + "\r\n" + Erro;
    throw EVEZuMDFeException(ExibirCompleto ? ErroValidacaoCompleto : ErroValidacao);
  };
  const std::string Elemento = ExtraiElementoComNamespace(Xml, "MDFe", NamespaceMDFe);
  if (Elemento.empty())
    Falha("Falha na validação dos dados do Manifesto: ", "MDFe não encontrada no XML");
  std::string Erro;
  const std::string Tag = TagDoModal(TVEZuMDFe::IdentificaSchemaModal(Xml));
  if (Tag.empty())
    Falha("Falha na validação do Modal do Manifesto: ", "Modal não encontrado no XML");
  // The modal group is validated as a document of its own. Cut out of the manifest it loses a
  // namespace declared on an outer element, so its root tag is rebuilt with xmlns.
  const std::string Modal =
      std::string(DeclaracaoXmlUtf8) + "<" + Tag + " xmlns=\"" + std::string(NamespaceMDFe) +
      "\">" + Utf8::Apara(TextoEntre(Xml, "<" + Tag + ">", "</" + Tag + ">")) + "</" + Tag + ">";
  if (!FComponente.SSL().Valida(Modal, FComponente.MontaArquivoSchemaModal(Xml, Versao), Erro))
    Falha("Falha na validação do Modal do Manifesto: ", Erro);
  if (!FComponente.SSL().Valida(Elemento, FComponente.MontaArquivoSchemaServico(smRecepcao, Versao),
                                Erro))
    Falha("Falha na validação dos dados do Manifesto: ", Erro);
}

// Entities are refused before anything is stored, so a refused text leaves the manifest as it was.
// The answer is true whenever no exception is thrown.
bool Manifesto::LeXml(const std::string& Xml) {
  RecusaEntidadesDeclaradas(Xml);
  AtribuiXmlOriginal(Xml);
  MDFeR.Leitor.Arquivo = XmlOriginal;  // each value is decoded once, as it is read
  MDFeR.LeXml();
  return true;
}

bool Manifesto::GravaXml(const std::string& NomeArq, const std::string& Pasta) {
  if (XmlOriginal.empty()) GeraXml();
  NomeArquivo = CalculaNomeArquivoCompleto(NomeArq, Pasta);
  return FComponente.SalvaArquivoXml(NomeArquivo, XmlOriginal);
}

std::string Manifesto::CalculaNomeArquivo() const {
  const std::string Numero = LeNumeroId();
  if (Numero.empty()) throw EVEZuMDFeException("ID Inválido. Impossível Salvar XML");
  return Numero + "-mdfe.xml";
}

std::string Manifesto::CalculaPastaArquivo() const {
  TArquivosConfMDFe& Arquivos = FComponente.Configuracoes().Arquivos();
  // With EmissaoPathMDFe, a manifest issued on 31 January and saved on 1 February is filed by the
  // January date; otherwise the moment of the call counts.
  const TDateTime Data = Arquivos.EmissaoPathMDFe ? MDFe.ide.dhEmi : Now();
  return ComBarra(Arquivos.MontaPathMDFe(Data, MDFe.emit.CNPJCPF, MDFe.emit.IE));
}

// A name that already has a folder wins over Pasta: "x/a.xml" with "/tmp" stays "x/a.xml", while
// "a.xml" gives "/tmp/a.xml".
std::string Manifesto::CalculaNomeArquivoCompleto(std::string NomeArq, std::string Pasta) const {
  if (NomeArq.empty()) NomeArq = CalculaNomeArquivo();
  if (fs::path(NomeArq).has_parent_path()) return NomeArq;
  Pasta = Pasta.empty() ? CalculaPastaArquivo() : ComBarra(Pasta);
  return Pasta + NomeArq;
}

const std::string& Manifesto::LeXmlAssinado() {
  // Signing on demand brings all of Assina with it: its exceptions and, when set, the saving of
  // the file.
  if (XmlAssinado.empty()) Assina();
  return XmlAssinado;
}

void Manifesto::AtribuiXmlOriginal(const std::string& Xml) {
  XmlOriginal = XmlUtf8Declarado(Xml);
  if (VerificaXmlAssinado(XmlOriginal))
    XmlAssinado = XmlOriginal;
  else
    XmlAssinado.clear();
}

std::string Manifesto::LeNumeroId() const { return Utf8::Apara(SomenteDigitos(MDFe.infMDFe.ID)); }

bool Manifesto::VerificaAutorizacaoMDFe() const {
  return TVEZuMDFe::VerificaStatusConfirmado(MDFe.procMDFe.cStat);
}

bool Manifesto::VerificaProcessado() const {
  return TVEZuMDFe::VerificaStatusProcessado(MDFe.procMDFe.cStat);
}

TManifestos::TManifestos(TVEZuDFe& Dono)
    : FDono([&]() -> TVEZuMDFe& {
        auto* Componente = dynamic_cast<TVEZuMDFe*>(&Dono);
        if (!Componente) throw EVEZuMDFeException("AOwner deve ser do tipo TVEZuMDFe");
        return *Componente;
      }()) {}

Manifesto& TManifestos::AdicionaManifesto() {
  // Held by pointer because the writer and reader of a manifest are bound to its own model;
  // references handed out also stay valid while the vector grows.
  return *FItens.emplace_back(std::make_unique<Manifesto>(FDono));
}

void TManifestos::GeraXmlTodos() {
  // An exception ends the loop: the manifests before it are done and those after it untouched. The
  // two loops below behave alike.
  for (const auto& Item : FItens) Item->GeraXml();
}

void TManifestos::AssinaTodos() {
  for (const auto& Item : FItens) Item->Assina();
}

void TManifestos::ValidaTodos() {
  for (const auto& Item : FItens) Item->Valida();
}

bool TManifestos::CarregaTexto(const std::string& Texto, bool GerarXml) {
  for (const std::string& Documento :
       SeparaDocumentos(ParaUtf8SemDeclaracao(Texto), "MDFe", {"mdfeProc", "procMDFe"})) {
    Manifesto& Item = AdicionaManifesto();
    Item.LeXml(Documento);
    if (GerarXml) Item.GeraXml();
  }
  return !FItens.empty();
}

bool TManifestos::CarregaArquivo(const std::string& Arquivo, bool GerarXml) {
  const auto Conteudo = LeArquivoSeExistir(Arquivo);
  if (!Conteudo) throw EInOutError("Não foi possível abrir o arquivo " + Arquivo + ".");
  // Only the manifests of this file get its name: with 2 already loaded and 3 in the file, indexes
  // 2 to 4. The name is set after CarregaTexto, so a rewriting there finds NomeArquivo empty and
  // renames nothing.
  const size_t Antes = FItens.size();
  if (!CarregaTexto(*Conteudo, GerarXml)) return false;
  for (size_t I = Antes; I < FItens.size(); ++I) FItens[I]->NomeArquivo = Arquivo;
  return true;
}

}  // namespace MDFe
