// The NF-e service messages: requests checked against the official schemas
// (events and invalidations signed with the test certificate), answers made
// to the official answer schemas read back, and the rules of each message.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "fiscal/core/DFeSSL.h"
#include "fiscal/core/DFeUtil.h"
#include "fiscal/nfe/AdmCSCNFCe.h"
#include "fiscal/nfe/ConsCad.h"
#include "fiscal/nfe/ConsSitNFe.h"
#include "fiscal/nfe/EventoNFe.h"
#include "fiscal/nfe/InutNFe.h"
#include "fiscal/nfe/RetEnvNFe.h"
#include "tests/comum/CertificadosTeste.h"
#include "tests/fiscal/core/EsquemaXml.h"
#include "tests/fiscal/nfe/NotasTeste.h"

namespace {

// Has no space on either side, so whoever splices it into a start tag adds one. The schemas match
// elements by namespace, so an answer written by hand without it would not validate.
const std::string Namespace = "xmlns=\"http://www.portalfiscal.inf.br/nfe\"";

// One signer shared by the tests. The certificate is loaded into it by the initializer of Pronto,
// which runs once, on the first call, and after S exists because S is declared first. Callers get
// the object itself, so a setting changed through the reference would carry over to later tests; a
// test that needs another SSLDgst builds its own TDFeSSL.
TDFeSSL& Assinador() {
  static TDFeSSL S;
  static const bool Pronto = [] {
    S.AtribuiArquivoPFX(CertificadosTeste().ClientePfx().string());
    S.AtribuiSenha(TCertificadosTeste::Senha);
    return true;
  }();
  (void)Pronto;
  // Returned by reference; the static object lives until the program ends.
  return S;
}

// Builds an access key in which only the series and the issuer's document vary; state 35, March
// 2024, number 1234 and model 55 are fixed. Equal arguments give the same key, so a test can call
// it again for the expected value instead of keeping the first result.
std::string ChaveDaSerie(int Serie = 1, const char* Documento = TCertificadosTeste::Cnpj) {
  return MontaChaveAcesso(35, Documento, Serie, EncodeDate(2024, 3, 15), 1234, 1, 12345678, 55);
}

// Cuts the first element of that name out of the text, tags included, or gives an empty string if
// either tag is missing. The start is matched as a prefix, so no earlier tag may begin with Nome,
// and the cut ends at the first closing tag, so the element must not contain another of its own
// name.
std::string Elemento(const std::string& Xml, const std::string& Nome) {
  const size_t Inicio = Xml.find("<" + Nome);
  const std::string Fecha = "</" + Nome + ">";
  const size_t Fim = Xml.find(Fecha, Inicio);
  if (Inicio == std::string::npos || Fim == std::string::npos) return {};
  return Xml.substr(Inicio, Fim + Fecha.size() - Inicio);
}

// The detail of an event as a document of its own schema.
std::string Detalhe(const std::string& Evento) {
  // An event without detEvento leaves Det empty, and the insert below then throws
  // std::out_of_range, as its position lies past the end.
  std::string Det = Elemento(Evento, "detEvento");
  // Inside the event the element inherits its namespace from an ancestor. Cut out on its own it
  // would have none, and the schema would not recognise it, so the declaration goes in right after
  // the tag name.
  Det.insert(std::string("<detEvento").size(), " " + Namespace);
  return Det;
}

// Adds an event to Lote with the fields that every kind needs, leaving the detail to the caller.
// The reference points into the item held by Lote, so Lote must outlive it; through it a test also
// sees what GeraXml fills in, such as Id. CNPJ is left unset, and the author written then comes
// from the key.
TInfEvento& NovoEvento(TEventoNFe& Lote, TdfTpEvento Tipo) {
  TInfEvento& E = Lote.Evento.CriaItemNFe().infEvento;
  E.tpAmb = taHomologacao;
  E.chNFe = ChaveDaSerie();
  E.dhEvento = EncodeDate(2024, 5, 31) + EncodeTime(14, 5, 9, 0);
  E.tpEvento = Tipo;
  E.nSeqEvento = 1;
  return E;
}

// One kind of event to be tested. Preenche runs after NovoEvento, so it adds the detail and may
// also replace a common field, as the NFC-e row does with the key. Esquema is the schema of
// detEvento alone, not of the batch.
struct TCasoEvento {
  const char* Caso;
  TdfTpEvento Tipo;
  const char* Esquema;
  std::function<void(TInfEvento&)> Preenche;
};

const std::string Justificativa = "Erro na digitacao dos dados";
const std::string NumeroProtocolo = "135240000000001";

// Fills the author fields for the kinds of event whose detail names who issued it. Rows that don't
// call it belong to kinds whose schema is met without them.
void Autor(TDetEvento& D) {
  D.cOrgaoAutor = 35;
  D.tpAutor = auEmpresaEmitente;
  D.verAplic = "VEZuNFe";
}

// The order matters at the top: other tests take row 0 as the correction letter and row 1 as the
// cancellation, so new rows go at the end. All rows are also sent together in one batch, whose
// schema takes at most 20 events.
const TCasoEvento CasosEvento[] = {
    {"carta de correção", evCCe, "e110110_v1.00.xsd",
     [](TInfEvento& E) {
       E.detEvento.xCorrecao = "Corrigido o endereco do destinatario";
       E.detEvento.AtribuiCondicaoUsoNFe("");
     }},
    {"cancelamento", evCancelamento, "e110111_v1.00.xsd",
     [](TInfEvento& E) {
       E.detEvento.nProt = NumeroProtocolo;
       E.detEvento.xJust = Justificativa;
     }},
    {"ciência", evManifDestCiencia, "e210210_v1.00.xsd", [](TInfEvento&) {}},
    {"operação não realizada", evManifDestOperNaoRealizada, "e210240_v1.00.xsd",
     [](TInfEvento& E) { E.detEvento.xJust = Justificativa; }},
    {"cancelamento por substituição", evCancelamentoPorSubstituicao, "e110112_v1.00.xsd",
     [](TInfEvento& E) {
       Autor(E.detEvento);
       E.detEvento.nProt = NumeroProtocolo;
       E.detEvento.xJust = Justificativa;
       // Series 2 gives a key other than that of the cancelled note, which NovoEvento made with
       // series 1: the substitute has to be a different note.
       E.detEvento.chNFeRef = ChaveDaSerie(2);
     }},
    {"EPEC", evEPECNFe, "e110140NFe_v1.00.xsd",
     [](TInfEvento& E) {
       Autor(E.detEvento);
       E.detEvento.dhEmi = EncodeDate(2024, 3, 15) + EncodeTime(10, 30, 0, 0);
       E.detEvento.tpNF = nfSaida;
       E.detEvento.IE = "111222333444";
       E.detEvento.dest = {.UF = "RJ", .CNPJCPF = "11444777000161"};
       E.detEvento.vNF = Currency::DeTexto("150");
       E.detEvento.vICMS = Currency::DeTexto("18");
     }},
    {"EPEC da NFC-e", evEPECNFe, "e110140NFCe_v1.00.xsd",
     [](TInfEvento& E) {
       // Both EPEC rows have the type evEPECNFe. This one replaces the key set by NovoEvento with
       // one of model 65 and emission type 4, and its detail is checked against the NFC-e schema.
       E.chNFe = MontaChaveAcesso(35, TCertificadosTeste::Cnpj, 1, EncodeDate(2024, 3, 15), 1234,
                                  4, 12345678, 65);
       Autor(E.detEvento);
       E.detEvento.dhEmi = EncodeDate(2024, 3, 15) + EncodeTime(10, 30, 0, 0);
       E.detEvento.tpNF = nfSaida;
       E.detEvento.IE = "111222333444";
       // Given with punctuation on purpose of the check: the schema takes digits alone, so the row
       // passes if the writer strips it to 12345678909.
       E.detEvento.dest = {.UF = "SP", .CNPJCPF = "123.456.789-09"};
       E.detEvento.vNF = Currency::DeTexto("25.5");
       E.detEvento.vICMS = Currency::DeTexto("0");
     }},
    {"pedido de prorrogação", evPedProrrog1, "e111500_v1.00.xsd",
     [](TInfEvento& E) {
       E.detEvento.nProt = NumeroProtocolo;
       // CriaItem returns the new entry inside the event's own list, so filling it through the
       // reference is enough.
       TitemPedidoCollectionItem& Item = E.detEvento.itemPedido.CriaItem();
       Item.numItem = 1;
       Item.qtdeItem = Currency::DeTexto("2.5");
     }},
    {"cancelamento do pedido de prorrogação", evCanPedProrrog1, "e111502_v1.00.xsd",
     [](TInfEvento& E) {
       // The Id of the event being cancelled, put together as GeraXml does it: "ID", the type
       // 111500 of the row above, the 44-digit key and the sequence in two digits.
       E.detEvento.idPedidoCancelado = "ID111500" + ChaveDaSerie() + "01";
       E.detEvento.nProt = NumeroProtocolo;
     }},
    {"comprovante de entrega", evComprEntregaNFe, "e110130_v1.00.xsd",
     [](TInfEvento& E) {
       Autor(E.detEvento);
       E.detEvento.dhEntrega = EncodeDate(2024, 3, 16) + EncodeTime(9, 0, 0, 0);
       E.detEvento.nDoc = "123456789";
       E.detEvento.xNome = "JOSE DA SILVA";
       E.detEvento.hashComprovante = "YWJjZGVmZ2hpamtsbW5vcHFyc3Q=";
       E.detEvento.dhHashComprovante = E.detEvento.dhEntrega;
     }},
    {"cancelamento do comprovante", evCancComprEntregaNFe, "e110131_v1.00.xsd",
     [](TInfEvento& E) {
       Autor(E.detEvento);
       E.detEvento.nProtEvento = NumeroProtocolo;
     }},
    {"ator interessado", evAtorInteressadoNFe, "e110150_v1.00.xsd",
     [](TInfEvento& E) {
       Autor(E.detEvento);
       E.detEvento.autXML.CriaItemNFe().CNPJCPF = "11444777000161";
       E.detEvento.tpAutorizacao = auPermite;
     }},
};

}  // namespace

// Works in two stages. Each row is written in a batch of its own, its detail is checked against
// the row's schema, and the event is signed and read into Lote. Then Lote is written as a whole
// and checked against the batch schema, which shows that events read back can be sent again with
// their signatures.
TEST(EventoNFe, CadaEventoAssinadoValidaEOLoteTambem) {
  FusoDosEstados Fuso;
  TEventoNFe Lote;
  Lote.idLote = 1;
  for (const TCasoEvento& C : CasosEvento) {
    SCOPED_TRACE(C.Caso);
    TEventoNFe Unico;
    C.Preenche(NovoEvento(Unico, C.Tipo));
    EXPECT_TRUE(Unico.GeraXml()) << ::testing::PrintToString(Unico.Gerador.ListaDeAlertas);
    // GeraXml wraps the event in a batch, but the signature belongs to the single event, so the
    // evento element is cut out before signing.
    const std::string Evento = Elemento(Unico.Gerador.ArquivoFormatoXML, "evento");
    EXPECT_EQ(ValidaContraEsquema(Detalhe(Evento), C.Esquema), "") << Evento;
    const std::string Assinado = Assinador().Assina(Evento, "evento", "infEvento");
    // LeXml adds to the batch instead of replacing it, so after each row the event just read is
    // the last one, at Quantidade() - 1.
    EXPECT_TRUE(Lote.LeXml(Assinado));
    EXPECT_FALSE(Lote.Evento.PegaItemNFe(Lote.Evento.Quantidade() - 1).signature.URI.empty());
  }
  EXPECT_TRUE(Lote.GeraXml()) << ::testing::PrintToString(Lote.Gerador.ListaDeAlertas);
  const std::string Xml = Lote.Gerador.ArquivoFormatoXML;
  EXPECT_EQ(ValidaContraEsquema(Xml, "envEvento_v1.00.xsd"), "") << Xml;
  size_t Assinaturas = 0;
  // The space after the name keeps SignatureMethod and SignatureValue out of the count, which
  // leaves one match per signed event.
  for (size_t P = Xml.find("<Signature "); P != std::string::npos;
       P = Xml.find("<Signature ", P + 1))
    ++Assinaturas;
  EXPECT_EQ(Assinaturas, std::size(CasosEvento));
}

// A signed event or invalidation read back and written again names the
// algorithms it was signed with, and the block still verifies.
TEST(EventoNFe, ReescritoNomeiaOsAlgoritmosDaAssinatura) {
  FusoDosEstados Fuso;
  // Runs xmlsec1 on the text and returns an empty string if the signature verifies, otherwise the
  // program's output, which then shows in the failed comparison. With no DTD, xmlsec1 doesn't know
  // that Id is an identifier, so --id-attr names the element that carries it; without that the
  // reference inside the signature could not be resolved. Each call overwrites the same file.
  const auto Verifica = [](const std::string& Xml, const char* Elemento) {
    const fs::path Arquivo = CertificadosTeste().Pasta() / "reescrito.xml";
    GravaArquivo(Arquivo, Xml);
    std::string Saida;
    const int Status =
        ExecutaPrograma({"/usr/bin/xmlsec1", "--verify", "--id-attr:Id", Elemento, "--trusted-pem",
                         CertificadosTeste().CA().string(), Arquivo.string()},
                        &Saida);
    return Status == 0 ? std::string() : Saida;
  };
  // The expected URIs come from the digest the signer was set to, not from the XML, so a block
  // that names another algorithm fails even if it is consistent in itself.
  const auto ConfereAlgoritmos = [](const std::string& Xml, TSSLDgst Resumo) {
    const TAlgoritmosAssinatura Algoritmos = AlgoritmosAssinatura(Resumo);
    EXPECT_EQ(ExtraiUriDoElemento(Xml, "SignatureMethod", "Algorithm"), Algoritmos.Assinatura);
    EXPECT_EQ(ExtraiUriDoElemento(Xml, "DigestMethod", "Algorithm"), Algoritmos.Resumo);
  };
  // Both digests are needed: a writer that put fixed algorithm names in the block would still pass
  // with one of them.
  for (const TSSLDgst Resumo : {dgstSHA1, dgstSHA256}) {
    SCOPED_TRACE(Resumo);
    TDFeSSL Assinante;
    Assinante.AtribuiArquivoPFX(CertificadosTeste().ClientePfx().string());
    Assinante.AtribuiSenha(TCertificadosTeste::Senha);
    Assinante.SSLDgst = Resumo;

    TEventoNFe Unico;
    CasosEvento[0].Preenche(NovoEvento(Unico, CasosEvento[0].Tipo));
    ASSERT_TRUE(Unico.GeraXml());
    TEventoNFe Lote;
    // The event goes from Unico through the signer into a second batch, so what is written next
    // comes from the fields that were read. The digest covers infEvento, so any change to its
    // canonical content on the way makes the verification below fail.
    ASSERT_TRUE(Lote.LeXml(
        Assinante.Assina(Elemento(Unico.Gerador.ArquivoFormatoXML, "evento"), "evento", "infEvento")));
    ASSERT_TRUE(Lote.GeraXml());
    ConfereAlgoritmos(Lote.Gerador.ArquivoFormatoXML, Resumo);
    EXPECT_EQ(Verifica(Lote.Gerador.ArquivoFormatoXML, "infEvento"), "");

    TinutNFe Pedido;
    Pedido.tpAmb = taHomologacao;
    Pedido.cUF = 35;
    Pedido.ano = 2024;
    Pedido.CNPJ = TCertificadosTeste::Cnpj;
    Pedido.serie = 1;
    Pedido.nNFIni = 10;
    Pedido.nNFFin = 12;
    Pedido.xJust = "Numeracao pulada por falha do sistema";
    ASSERT_TRUE(Pedido.GeraXml());
    TinutNFe Lido;
    // Here the signed element's parent, inutNFe, is already the root of what GeraXml wrote, so
    // nothing has to be cut out as it is for an event.
    ASSERT_TRUE(
        Lido.LeXml(Assinante.Assina(Pedido.Gerador.ArquivoFormatoXML, "inutNFe", "infInut")));
    ASSERT_TRUE(Lido.GeraXml());
    ConfereAlgoritmos(Lido.Gerador.ArquivoFormatoXML, Resumo);
    EXPECT_EQ(Verifica(Lido.Gerador.ArquivoFormatoXML, "infInut"), "");
  }
}

// The official schema takes one entry; the writer writes each one given.
TEST(EventoNFe, AtorInteressadoComDoisAutorizados) {
  FusoDosEstados Fuso;
  TEventoNFe Lote;
  TInfEvento& E = NovoEvento(Lote, evAtorInteressadoNFe);
  Autor(E.detEvento);
  E.detEvento.autXML.CriaItemNFe().CNPJCPF = "11444777000161";
  E.detEvento.autXML.CriaItemNFe().CNPJCPF = "123.456.789-09";
  EXPECT_TRUE(Lote.GeraXml()) << ::testing::PrintToString(Lote.Gerador.ListaDeAlertas);
  const std::string& Xml = Lote.Gerador.ArquivoFormatoXML;
  // The 14 digits go out as CNPJ and the punctuated 11-digit number as a bare CPF, each in an
  // autXML of its own and in the order given. tpAutorizacao is not set in this test and comes out
  // as 0. The result is not checked against the schema, which would refuse the second entry.
  EXPECT_NE(Xml.find("<autXML><CNPJ>11444777000161</CNPJ></autXML><autXML><CPF>12345678909</CPF>"
                     "</autXML><tpAutorizacao>0</tpAutorizacao></detEvento>"),
            std::string::npos)
      << Xml;
}

TEST(EventoNFe, IdDoEventoEAutorComCpf) {
  FusoDosEstados Fuso;
  // The key has 14 places for the issuer's document, so an 11-digit CPF is padded with three zeros
  // on the left. Series 920 is what tells that the issuer is identified by a CPF.
  const std::string ChaveCpf = ChaveDaSerie(920, "00012345678909");
  const struct {
    const char* Caso;
    TdfTpEvento Tipo;
    std::string ChaveNFe;
    const char* Autor;
  } Casos[] = {
      {"CNPJ da chave", evCCe, ChaveDaSerie(), "<CNPJ>12345678000195</CNPJ>"},
      {"série 920 dá CPF", evCCe, ChaveCpf, "<CPF>12345678909</CPF>"},
      {"manifestação mantém CNPJ", evManifDestCiencia, ChaveCpf, "<CNPJ>00012345678909</CNPJ>"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    TEventoNFe Lote;
    TInfEvento& E = NovoEvento(Lote, C.Tipo);
    E.chNFe = C.ChaveNFe;
    // A manifestation comes from the recipient, so its author is given here and not taken from the
    // key. Even with a key of series 920 the 14 digits must stay a CNPJ.
    if (C.Tipo == evManifDestCiencia) E.CNPJ = "00012345678909";
    Lote.GeraXml();
    // GeraXml fills Id, seen here through the reference into Lote. The parts are "ID", six digits
    // of type, the 44-digit key and the sequence 1 as "01": 2 + 6 + 44 + 2 = 54.
    EXPECT_EQ(E.Id, "ID" + E.CodigoTipoEvento() + C.ChaveNFe + "01");
    EXPECT_EQ(E.Id.size(), 54u);
    EXPECT_NE(Lote.Gerador.ArquivoFormatoXML.find(C.Autor), std::string::npos)
        << Lote.Gerador.ArquivoFormatoXML;
  }
  // A key of four digits breaks two rules at once, as the Id built from it is too short as well.
  // Both alerts must be there, so the first one found does not stop the checking.
  TEventoNFe Curto;
  NovoEvento(Curto, evCCe).chNFe = "3524";
  EXPECT_FALSE(Curto.GeraXml());
  const std::string Alertas = ::testing::PrintToString(Curto.Gerador.ListaDeAlertas);
  EXPECT_NE(Alertas.find("ID de Evento inválido"), std::string::npos);
  EXPECT_NE(Alertas.find("Chave de NFe inválida"), std::string::npos);
}

// With cOrgao at zero, PegaCOrgao takes the state from the start of the key, here 35; a value that
// was set wins over the key.
TEST(EventoNFe, OrgaoDaChaveECondicaoDeUsoPadrao) {
  TInfEvento E;
  E.chNFe = ChaveDaSerie();
  EXPECT_EQ(E.PegaCOrgao(), 35);
  E.cOrgao = 91;
  EXPECT_EQ(E.PegaCOrgao(), 91);
  TEventoNFe Lote;
  // The reader also takes a bare evento, without a batch around it and without a signature. The
  // text has no xCondUso, yet the field holds the standard conditions of use afterwards.
  EXPECT_TRUE(Lote.LeXml("<evento " + Namespace + " versao=\"1.00\"><infEvento Id=\"ID110110" +
                         ChaveDaSerie() + "01\"><cOrgao>35</cOrgao><tpAmb>2</tpAmb><CNPJ>" +
                         TCertificadosTeste::Cnpj + "</CNPJ><chNFe>" + ChaveDaSerie() +
                         "</chNFe><dhEvento>2024-05-31T14:05:09-03:00</dhEvento><tpEvento>110110"
                         "</tpEvento><nSeqEvento>1</nSeqEvento><verEvento>1.00</verEvento>"
                         "<detEvento versao=\"1.00\"><descEvento>Carta de Correcao</descEvento>"
                         "<xCorrecao>Corrigido o endereco</xCorrecao></detEvento></infEvento>"
                         "</evento>"));
  const TInfEvento& Lido = Lote.Evento.PegaItemNFe(0).infEvento;
  EXPECT_EQ(Lido.tpEvento, evCCe);
  EXPECT_EQ(Lido.versaoEvento, "1.00");
  EXPECT_TRUE(Lido.detEvento.xCondUso.starts_with("A Carta de Correcao e disciplinada"));
}

// The answer has two levels of status: 128 is for the batch and 135 for the event inside it. Code
// that looks at the outer one alone would not learn whether the event was registered.
TEST(RetEventoNFe, RespostaDoLoteValidaELida) {
  const std::string Resposta =
      "<retEnvEvento " + Namespace + " versao=\"1.00\"><idLote>7</idLote><tpAmb>2</tpAmb>"
      "<verAplic>SP_EVENTOS_PL_100</verAplic><cOrgao>35</cOrgao><cStat>128</cStat>"
      "<xMotivo>Lote de Evento Processado</xMotivo><retEvento versao=\"1.00\"><infEvento>"
      "<tpAmb>2</tpAmb><verAplic>SP_EVENTOS_PL_100</verAplic><cOrgao>35</cOrgao><cStat>135</cStat>"
      "<xMotivo>Evento registrado e vinculado a NF-e</xMotivo><chNFe>" + ChaveDaSerie() + "</chNFe>"
      "<tpEvento>110111</tpEvento><xEvento>Cancelamento registrado</xEvento>"
      "<nSeqEvento>1</nSeqEvento><CPFDest>12345678909</CPFDest>"
      "<dhRegEvento>2024-05-31T14:06:00-03:00</dhRegEvento><nProt>135240000000002</nProt>"
      "</infEvento></retEvento></retEnvEvento>";
  EXPECT_EQ(ValidaContraEsquema(Resposta, "retEnvEvento_v1.00.xsd"), "");
  TRetEventoNFe Ret;
  Ret.Leitor.Arquivo = Resposta;
  ASSERT_TRUE(Ret.LeXml());
  EXPECT_EQ(Ret.idLote, 7);
  EXPECT_EQ(Ret.cStat, 128);
  ASSERT_EQ(Ret.retEvento.Quantidade(), 1u);
  const TRetInfEvento& R = Ret.retEvento.PegaItemNFe(0).RetInfEvento;
  EXPECT_EQ(R.cStat, 135);
  EXPECT_EQ(R.tpEvento, evCancelamento);
  // The answer carries CPFDest, which is read into the same field as a CNPJ, so the length of the
  // text is what tells the two apart.
  EXPECT_EQ(R.CNPJDest, "12345678909");
  EXPECT_EQ(R.nProt, "135240000000002");

  TRetEventoNFe Rejeicao;
  Rejeicao.Leitor.Arquivo = "<retEnvEvento " + Namespace + " versao=\"1.00\"><idLote>7</idLote>"
                            "<tpAmb>2</tpAmb><verAplic>SP</verAplic><cOrgao>35</cOrgao>"
                            "<cStat>491</cStat><xMotivo>Rejeicao</xMotivo></retEnvEvento>";
  // A batch refused as a whole has no retEvento. Reading it still succeeds, with the reason in
  // cStat and an empty list, so a true result means that the answer was understood, not accepted.
  // An unknown root, as in Vazio, gives false.
  ASSERT_TRUE(Rejeicao.LeXml());
  EXPECT_EQ(Rejeicao.cStat, 491);
  EXPECT_EQ(Rejeicao.retEvento.Quantidade(), 0u);
  TRetEventoNFe Vazio;
  Vazio.Leitor.Arquivo = "<outro/>";
  EXPECT_FALSE(Vazio.LeXml());
}

TEST(InutNFe, PedidoAssinadoValidaNoEsquema) {
  TinutNFe Pedido;
  Pedido.tpAmb = taHomologacao;
  Pedido.cUF = 35;
  Pedido.ano = 2024;
  // Given with punctuation, which must be gone from both the Id and the XML: the Id is compared
  // with the plain digits below.
  Pedido.CNPJ = "12.345.678/0001-95";
  Pedido.serie = 1;
  Pedido.nNFIni = 10;
  Pedido.nNFFin = 12;
  Pedido.xJust = "Numeracao pulada por falha do sistema";
  EXPECT_TRUE(Pedido.GeraXml()) << ::testing::PrintToString(Pedido.Gerador.ListaDeAlertas);
  // The parts are "ID", state 35, year 24, the 14-digit CNPJ, model 55, series 001 and the first
  // and last numbers in nine digits each: 2 + 2 + 2 + 14 + 2 + 3 + 9 + 9 = 43. The model is not
  // set by the test, so 55 is the default.
  EXPECT_EQ(Pedido.Id, "ID3524" + std::string(TCertificadosTeste::Cnpj) + "55001000000010000000012");
  EXPECT_EQ(Pedido.Id.size(), 43u);
  // GeraXml changes the object itself: the 2024 set above is cut to two digits, and whoever reads
  // ano afterwards sees 24.
  EXPECT_EQ(Pedido.ano, 24);
  const std::string Assinado =
      Assinador().Assina(Pedido.Gerador.ArquivoFormatoXML, "inutNFe", "infInut");
  EXPECT_EQ(ValidaContraEsquema(Assinado, "inutNFe_v4.00.xsd"), "") << Assinado;

  TinutNFe Lido;
  EXPECT_TRUE(Lido.LeXml(Assinado));
  EXPECT_EQ(Lido.Id, Pedido.Id);
  EXPECT_EQ(Lido.nNFFin, 12);
  EXPECT_FALSE(Lido.signature.DigestValue.empty());
}

TEST(InutNFe, RegrasDoPedido) {
  const struct {
    const char* Caso;
    int cUF;
    const char* Documento;
    int Inicio, Fim;
    const char* Esperado;  // in the XML or among the alerts
  } Casos[] = {
      {"CPF no estado 51", 51, "123.456.789-09", 1, 2, "<CPF>12345678909</CPF>"},
      {"final menor que o inicial", 35, TCertificadosTeste::Cnpj, 5, 4,
       "O numero final não pode ser menor que o inicial"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    TinutNFe Pedido;
    Pedido.cUF = C.cUF;
    Pedido.ano = 24;
    Pedido.CNPJ = C.Documento;
    Pedido.serie = 1;
    Pedido.nNFIni = C.Inicio;
    Pedido.nNFFin = C.Fim;
    Pedido.xJust = "Numeracao pulada por falha do sistema";
    const bool Ok = Pedido.GeraXml();
    // Joins the XML and the alerts so that one search serves both rows: the first expects an
    // element that was written, the second a message.
    const std::string Tudo =
        Pedido.Gerador.ArquivoFormatoXML + ::testing::PrintToString(Pedido.Gerador.ListaDeAlertas);
    EXPECT_NE(Tudo.find(C.Esperado), std::string::npos) << Tudo;
    if (C.cUF == 51) {
      EXPECT_TRUE(Ok);
      // The document starts after "ID", two digits of state and two of year, at position 6. The
      // element holds the CPF in 11 digits, but the Id keeps 14 places and pads it with zeros.
      EXPECT_EQ(Pedido.Id.substr(6, 14), "00012345678909");
    } else {
      EXPECT_FALSE(Ok);
    }
  }
}

TEST(RetInutNFe, RespostaValidaELidaESoInfInut) {
  const std::string Resposta =
      "<retInutNFe " + Namespace + " versao=\"4.00\"><infInut><tpAmb>2</tpAmb>"
      "<verAplic>SP_NFE_PL_009_V4</verAplic><cStat>102</cStat>"
      "<xMotivo>Inutilizacao de numero homologado</xMotivo><cUF>35</cUF><ano>24</ano><CNPJ>" +
      std::string(TCertificadosTeste::Cnpj) +
      "</CNPJ><mod>55</mod><serie>1</serie><nNFIni>10</nNFIni><nNFFin>12</nNFFin>"
      "<dhRecbto>2024-05-31T14:06:00-03:00</dhRecbto><nProt>135240000000003</nProt></infInut>"
      "</retInutNFe>";
  EXPECT_EQ(ValidaContraEsquema(Resposta, "retInutNFe_v4.00.xsd"), "");
  TRetInutNFe Ret;
  Ret.Leitor.Arquivo = Resposta;
  ASSERT_TRUE(Ret.LeXml());
  EXPECT_EQ(Ret.cStat, 102);
  EXPECT_EQ(Ret.nNFFin, 12);
  EXPECT_EQ(Ret.nProt, "135240000000003");
  EXPECT_EQ(Ret.CNPJ, TCertificadosTeste::Cnpj);

  TRetInutNFe SoPedido;
  // An infInut with no retInutNFe around it and no namespace is read too, and fields that it lacks
  // do not make the reading fail.
  SoPedido.Leitor.Arquivo = "<infInut><tpAmb>2</tpAmb><cUF>35</cUF><nNFIni>3</nNFIni></infInut>";
  ASSERT_TRUE(SoPedido.LeXml());
  EXPECT_EQ(SoPedido.nNFIni, 3);
  TRetInutNFe Nada;
  Nada.Leitor.Arquivo = "<outro/>";
  EXPECT_FALSE(Nada.LeXml());
}

TEST(ConsSitNFe, PedidoValidaEChaveCurtaAlerta) {
  TConsSitNFe Consulta;
  Consulta.tpAmb = taHomologacao;
  Consulta.chNFe = ChaveDaSerie();
  Consulta.versao = "4.00";
  EXPECT_TRUE(Consulta.GeraXml());
  EXPECT_EQ(ValidaContraEsquema(Consulta.Gerador.ArquivoFormatoXML, "consSitNFe_v4.00.xsd"), "");
  // One digit short of the 44 of a key. The same object is written again, so the second call has
  // to report the error even though the first one succeeded.
  Consulta.chNFe = ChaveDaSerie().substr(0, 43);
  EXPECT_FALSE(Consulta.GeraXml());
  EXPECT_NE(::testing::PrintToString(Consulta.Gerador.ListaDeAlertas).find("EP05"),
            std::string::npos);
}

TEST(RetConsSitNFe, NotaCanceladaComEventoAssinado) {
  FusoDosEstados Fuso;
  TEventoNFe Cancelamento;
  // Row 1 of CasosEvento is the cancellation, so the type passed here has to match that row.
  CasosEvento[1].Preenche(NovoEvento(Cancelamento, evCancelamento));
  Cancelamento.GeraXml();
  const std::string Evento = Assinador().Assina(
      Elemento(Cancelamento.Gerador.ArquivoFormatoXML, "evento"), "evento", "infEvento");
  // Puts together the answer for a cancelled note: the original protocol with status 100, then the
  // signed event with its own answer. The event is taken from "<evento" onwards, since anything
  // the signer may write before it, such as an XML declaration, is not allowed in the middle of a
  // document.
  const std::string Resposta =
      "<retConsSitNFe " + Namespace + " versao=\"4.00\"><tpAmb>2</tpAmb>"
      "<verAplic>SP_NFE_PL_009_V4</verAplic><cStat>101</cStat>"
      "<xMotivo>Cancelamento de NF-e homologado</xMotivo><cUF>35</cUF>"
      "<dhRecbto>2024-06-01T08:00:00-03:00</dhRecbto><chNFe>" + ChaveDaSerie() + "</chNFe>"
      "<protNFe versao=\"4.00\"><infProt><tpAmb>2</tpAmb><verAplic>SP_NFE_PL_009_V4</verAplic>"
      "<chNFe>" + ChaveDaSerie() + "</chNFe><dhRecbto>2024-03-15T10:31:00-03:00</dhRecbto>"
      "<nProt>" + NumeroProtocolo + "</nProt><digVal>YWJjZGVmZ2hpamtsbW5vcHFyc3Q=</digVal>"
      "<cStat>100</cStat><xMotivo>Autorizado o uso da NF-e</xMotivo></infProt></protNFe>"
      "<procEventoNFe versao=\"1.00\">" + Evento.substr(Evento.find("<evento")) +
      "<retEvento versao=\"1.00\"><infEvento><tpAmb>2</tpAmb><verAplic>SP</verAplic>"
      "<cOrgao>35</cOrgao><cStat>135</cStat><xMotivo>Evento registrado</xMotivo><chNFe>" +
      ChaveDaSerie() + "</chNFe><tpEvento>110111</tpEvento><nSeqEvento>1</nSeqEvento>"
      "<dhRegEvento>2024-05-31T14:06:00-03:00</dhRegEvento><nProt>135240000000002</nProt>"
      "</infEvento></retEvento></procEventoNFe></retConsSitNFe>";
  EXPECT_EQ(ValidaContraEsquema(Resposta, "retConsSitNFe_v4.00.xsd"), "") << Resposta;
  TRetConsSitNFe Ret;
  Ret.Leitor.Arquivo = Resposta;
  ASSERT_TRUE(Ret.LeXml());
  EXPECT_EQ(Ret.cStat, 101);
  EXPECT_EQ(Ret.protNFe.nProt, NumeroProtocolo);
  EXPECT_EQ(Ret.protNFe.cStat, 100);
  // Besides the parsed fields, the protocol block is kept as text, starting at its own tag.
  EXPECT_TRUE(Ret.XmlProtNFe.starts_with("<protNFe"));
  // The answer has no retCancNFe, so the field stays at zero. The cancellation has to be found in
  // the list of events instead.
  EXPECT_EQ(Ret.retCancNFe.cStat, 0);
  ASSERT_EQ(Ret.procEventoNFe->Quantidade(), 1u);
  // One object holds both halves of the processed event: what was sent, in InfEvento and
  // signature, and what was answered, in retEvento.
  const TRetEventoNFe& E = Ret.procEventoNFe->PegaItem(0).RetEventoNFe;
  EXPECT_EQ(E.InfEvento.tpEvento, evCancelamento);
  EXPECT_EQ(E.InfEvento.detEvento.nProt, NumeroProtocolo);
  EXPECT_FALSE(E.signature.SignatureValue.empty());
  EXPECT_EQ(E.retEvento.PegaItemNFe(0).RetInfEvento.cStat, 135);

  TRetConsSitNFe Rejeicao;
  Rejeicao.Leitor.Arquivo = "<retConsSitNFe " + Namespace + " versao=\"4.00\"><tpAmb>2</tpAmb>"
                            "<verAplic>SP</verAplic><cStat>217</cStat><xMotivo>NF-e nao consta"
                            "</xMotivo><cUF>35</cUF><chNFe>" + ChaveDaSerie() + "</chNFe></retConsSitNFe>";
  ASSERT_TRUE(Rejeicao.LeXml());
  EXPECT_EQ(Rejeicao.cStat, 217);
  EXPECT_EQ(Rejeicao.protNFe.nProt, "");
  // The list exists even when the answer brought no events, so it can be asked for its count
  // without a check for null.
  EXPECT_EQ(Rejeicao.procEventoNFe->Quantidade(), 0u);
}

TEST(RetEnvNFe, ReciboDoLoteERejeicao) {
  const std::string Resposta =
      "<retEnviNFe " + Namespace + " versao=\"4.00\"><tpAmb>2</tpAmb>"
      "<verAplic>SP_NFE_PL_009_V4</verAplic><cStat>103</cStat>"
      "<xMotivo>Lote recebido com sucesso</xMotivo><cUF>35</cUF>"
      "<dhRecbto>2024-03-15T10:31:00-03:00</dhRecbto><infRec><nRec>351000000000001</nRec>"
      "<tMed>1</tMed></infRec></retEnviNFe>";
  EXPECT_EQ(ValidaContraEsquema(Resposta, "retEnviNFe_v4.00.xsd"), "");
  TretEnvNFe Ret;
  Ret.Leitor.Arquivo = Resposta;
  ASSERT_TRUE(Ret.LeXml());
  EXPECT_EQ(Ret.cStat, 103);
  // The receipt number is kept as text with all its 15 digits, while tMed is read as a number.
  EXPECT_EQ(Ret.infRec.nRec, "351000000000001");
  EXPECT_EQ(Ret.infRec.tMed, 1);
  EXPECT_EQ(Ret.versao, "4.00");
  TretEnvNFe Vazio;
  Vazio.Leitor.Arquivo = "<outro/>";
  EXPECT_FALSE(Vazio.LeXml());
}

// The schema takes a single identification, so the writer picks the first one filled in, in the
// order IE, CNPJ, CPF. The first row fills all three and must give the IE alone.
TEST(ConsCad, SoUmaIdentificacaoVaiNoPedido) {
  const struct {
    const char* Caso;
    const char *IE, *CNPJ, *CPF;
    const char* Esperado;
  } Casos[] = {
      {"IE primeiro", "110042490114", "11444777000161", "12345678909", "<IE>110042490114</IE>"},
      {"CNPJ sem IE", "", "11444777000161", "12345678909", "<CNPJ>11444777000161</CNPJ>"},
      {"CPF sozinho", "", "", "12345678909", "<CPF>12345678909</CPF>"},
      {"nenhum", "", "", "", "<UF>SP</UF></infCons>"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    TConsCad Consulta;
    Consulta.UF = "SP";
    Consulta.IE = C.IE;
    Consulta.CNPJ = C.CNPJ;
    Consulta.CPF = C.CPF;
    EXPECT_TRUE(Consulta.GeraXml());
    const std::string& Xml = Consulta.Gerador.ArquivoFormatoXML;
    EXPECT_NE(Xml.find(C.Esperado), std::string::npos) << Xml;
    // With nothing filled in, GeraXml still returns true and infCons ends right after UF. The
    // schema demands an identification, so that row is left out of the validation.
    if (*C.IE || *C.CNPJ || *C.CPF) {
      EXPECT_EQ(ValidaContraEsquema(Xml, "consCad_v2.00.xsd"), "");
    }
  }
}

TEST(RetConsCad, DuasInscricoesERejeicao) {
  // The CNPJ here has 13 digits and the CEP 7, as when leading zeros were dropped by the sender.
  // The schema accepts both.
  const auto Cadastro = [](const char* IE) {
    return std::string("<infCad><IE>") + IE +
           "</IE><CNPJ>1444777000161</CNPJ><UF>SP</UF><cSit>1</cSit><indCredNFe>1</indCredNFe>"
           "<indCredCTe>4</indCredCTe><xNome>EMPRESA DESTINO LTDA</xNome><CNAE>4751201</CNAE>"
           "<dIniAtiv>2010-02-01</dIniAtiv><ender><xLgr>RUA A</xLgr><nro>10</nro>"
           "<xBairro>CENTRO</xBairro><cMun>3550308</cMun><xMun>SAO PAULO</xMun><CEP>1001000</CEP>"
           "</ender></infCad>";
  };
  const std::string Resposta =
      "<retConsCad " + Namespace + " versao=\"2.00\"><infCons><verAplic>SP_NFE_PL_009_V4"
      "</verAplic><cStat>111</cStat><xMotivo>Consulta cadastro com uma ocorrencia</xMotivo>"
      "<UF>SP</UF><CNPJ>01444777000161</CNPJ><dhCons>2024-05-31T14:06:00-03:00</dhCons>"
      "<cUF>35</cUF>" + Cadastro("110042490114") + Cadastro("110042490115") + "</infCons></retConsCad>";
  EXPECT_EQ(ValidaContraEsquema(Resposta, "retConsCad_v2.00.xsd"), "") << Resposta;
  TRetConsCad Ret;
  Ret.Leitor.Arquivo = Resposta;
  ASSERT_TRUE(Ret.LeXml());
  ASSERT_EQ(Ret.InfCad.Quantidade(), 2u);
  EXPECT_EQ(Ret.InfCad.LeItem(1).IE, "110042490115");
  // The reader pads the CNPJ back to 14 digits, so 1444777000161 becomes 01444777000161 and can be
  // compared with the one in the header of the answer. The CEP is a number and stays 1001000.
  EXPECT_EQ(Ret.InfCad.LeItem(1).CNPJ, "01444777000161");
  EXPECT_EQ(Ret.CNPJ, Ret.InfCad.LeItem(1).CNPJ);
  EXPECT_EQ(Ret.InfCad.LeItem(0).CEP, 1001000);
  EXPECT_EQ(Ret.InfCad.LeItem(0).dIniAtiv, EncodeDate(2010, 2, 1));

  TRetConsCad Rejeicao;
  Rejeicao.Leitor.Arquivo = "<retConsCad " + Namespace + " versao=\"2.00\"><infCons><cStat>259"
                            "</cStat><xMotivo>Rejeicao</xMotivo><UF>SP</UF></infCons></retConsCad>";
  ASSERT_TRUE(Rejeicao.LeXml());
  // An answer without infCad still gives one entry, with its fields empty. A count of 1 therefore
  // does not mean that a taxpayer was found; cStat or the fields have to be looked at. The list of
  // events in RetEventoNFe behaves differently and stays empty.
  ASSERT_EQ(Rejeicao.InfCad.Quantidade(), 1u);
  EXPECT_EQ(Rejeicao.InfCad.LeItem(0).xNome, "");
}

// The root of the CNPJ must have eight digits, so the row with seven makes GeraXml return false.
TEST(AdmCSCNFCe, PedidosERespostas) {
  const struct {
    const char* Caso;
    TdfIndOpCSC Operacao;
    const char* Raiz;
    bool Ok;
    bool ComDados;
  } Casos[] = {
      {"consulta", ocConsultaCsc, "12345678", true, false},
      {"novo", ocNovoCsc, "12345678", true, false},
      {"revogação", ocRevogaCsc, "12345678", true, true},
      {"raiz de 7 dígitos", ocConsultaCsc, "1234567", false, false},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    TAdmCSCNFCe Pedido;
    Pedido.indOp = C.Operacao;
    Pedido.raizCNPJ = C.Raiz;
    Pedido.idCsc = 1;
    Pedido.codigoCsc = "ABCDEF0123456789";
    EXPECT_EQ(Pedido.GeraXml(), C.Ok);
    const std::string& Xml = Pedido.Gerador.ArquivoFormatoXML;
    // idCsc and codigoCsc are set in every row, but dadosCsc is written just for the revocation,
    // the operation that has to say which code it means. The number is padded to six digits: 1
    // becomes 000001.
    EXPECT_EQ(Xml.find("<dadosCsc><idCsc>000001</idCsc>") != std::string::npos, C.ComDados) << Xml;
  }
  TRetAdmCSCNFCe Ret;
  Ret.Leitor.Arquivo = "<retAdmCscNFCe " + Namespace + " versao=\"1.00\"><tpAmb>2</tpAmb>"
                       "<indOp>1</indOp><cStat>150</cStat><xMotivo>Consulta realizada</xMotivo>"
                       "<dadosCsc><idCsc>1</idCsc><codigoCsc>AAAA</codigoCsc></dadosCsc>"
                       "<dadosCsc><idCsc>2</idCsc><codigoCsc>BBBB</codigoCsc></dadosCsc>"
                       "</retAdmCscNFCe>";
  ASSERT_TRUE(Ret.LeXml());
  ASSERT_EQ(Ret.dadosCsc.Quantidade(), 2u);
  EXPECT_EQ(Ret.dadosCsc.LeItem(1).idCsc, 2);
  EXPECT_EQ(Ret.dadosCsc.LeItem(1).codigoCsc, "BBBB");
  TRetAdmCSCNFCe SemCsc;
  SemCsc.Leitor.Arquivo = "<retAdmCscNFCe " + Namespace + " versao=\"1.00\"><tpAmb>2</tpAmb>"
                          "<indOp>1</indOp><cStat>151</cStat><xMotivo>Nenhum</xMotivo>"
                          "</retAdmCscNFCe>";
  ASSERT_TRUE(SemCsc.LeXml());
  // As in RetConsCad, an answer with no dadosCsc leaves one empty entry, which idCsc at zero gives
  // away.
  ASSERT_EQ(SemCsc.dadosCsc.Quantidade(), 1u);
  EXPECT_EQ(SemCsc.dadosCsc.LeItem(0).idCsc, 0);
}
