/*
 * Builds distribution requests and reads distribution responses, comparing both with fixed texts
 * and values. The request tests fill the properties, call GeraXml and compare the whole text the
 * writer holds. The response tests work backwards from the reader: a helper compresses a fixture,
 * codes it in Base64 and puts it where a mark stands in the response, and LeXml has to undo those
 * steps and fill one item per document. The last tests cover responses with no documents,
 * documents that can't be opened, and the decompression routine alone with its size limit.
 */
#include "fiscal/core/DistDFeInt.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <string>

#include "fiscal/core/Compactacao.h"
#include "fiscal/core/DFeException.h"
#include "platform/base/DataHora.h"
#include "platform/base/Erros.h"
#include "platform/crypto/Base64.h"
#include "tests/fiscal/core/EsquemaXml.h"

namespace {

// gzip (RFC 1952) or zlib (RFC 1950) data of Texto.
std::string CompactaComZlib(std::string_view Texto, bool Gzip) {
  z_stream Z{};
  // Window bits of 15 give a zlib wrapper; adding 16 asks zlib for a gzip header and trailer
  // instead, so 31 is gzip with the same window.
  deflateInit2(&Z, 6, Z_DEFLATED, Gzip ? 15 + 16 : 15, 8, Z_DEFAULT_STRATEGY);
  // deflateBound needs the initialised stream, since the bound depends on its wrapper and
  // settings. With a buffer of that size, the single Z_FINISH call below can write everything, so
  // no loop is needed.
  std::string Saida(deflateBound(&Z, Texto.size()), '\0');
  // next_in is a pointer to non-const data, hence the cast; deflate only reads from it.
  Z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(Texto.data()));
  Z.avail_in = static_cast<uInt>(Texto.size());
  Z.next_out = reinterpret_cast<Bytef*>(Saida.data());
  Z.avail_out = static_cast<uInt>(Saida.size());
  deflate(&Z, Z_FINISH);
  // The bound is usually larger than the result. Without the cut, the unused zero bytes would be
  // coded into the Base64 text as part of the data.
  Saida.resize(Z.total_out);
  deflateEnd(&Z);
  return Saida;
}

// The same fixture and wrapper give the same text at each call, so a test can call this again to
// get the expected value of ConteudoZip.
std::string DocZip(const std::string& Fixture, bool Gzip = true) {
  return CodificaBase64(CompactaComZlib(LeFixture("fiscal/distribuicao/" + Fixture), Gzip));
}

// Replaces the first occurrence only. If Marca is absent, find gives npos and replace throws
// std::out_of_range, so a response fixture that lost a mark stops the test rather than passing
// unfilled.
void Troca(std::string& Texto, const std::string& Marca, const std::string& Valor) {
  Texto.replace(Texto.find(Marca), Marca.size(), Valor);
}

// Five documents go in as gzip and procNFe as zlib, so one reading covers both wrappers. The
// unknown document is a literal, because the test only needs its schema name to be unrecognised.
std::string RespostaComDocumentos() {
  std::string Texto = LeFixture("fiscal/distribuicao/retDistDFeInt.xml");
  Troca(Texto, "{resNFe}", DocZip("resNFe.xml"));
  Troca(Texto, "{procNFe}", DocZip("procNFe.xml", false));
  Troca(Texto, "{resEvento}", DocZip("resEvento.xml"));
  Troca(Texto, "{desconhecido}", CodificaBase64(CompactaComZlib("<resDCe versao=\"1.00\"/>", true)));
  Troca(Texto, "{procEventoNFe}", DocZip("procEventoNFe.xml"));
  Troca(Texto, "{averbacao}", DocZip("procEventoNFe-averbacao.xml"));
  return Texto;
}

// Stands in for the event table of the program: it knows just the three codes the fixtures use and
// reports anything else through Ok, as a registered converter has to.
TdfTpEvento EventoDoTeste(bool& Ok, std::string_view Codigo) {
  Ok = true;
  if (Codigo == "110111") return evCancelamento;
  if (Codigo == "610600") return evCTeAutorizado;
  if (Codigo == "790700") return evAverbacaoExportacao;
  Ok = false;
  return evNaoMapeado;
}

// Date and time of day are parts of one number, so they are added: (30, 9, 12, 31) gives 30 May
// 2024 at 09:12:31.
TDateTime MomentoDeMaio(int Dia, int Hora, int Minuto, int Segundo) {
  return EncodeDate(2024, 5, Dia) + EncodeTime(Hora, Minuto, Segundo, 0);
}

TDistDFeInt PedidoNFe() {
  TDistDFeInt Pedido("1.01", AtributoNamespaceNFe, "nfeDadosMsg", "consChNFe", "chNFe", true);
  Pedido.tpAmb = taProducao;
  Pedido.cUFAutor = 35;
  // Punctuated on purpose: the expected XML has the bare digits 11222333000181, so GeraXml has to
  // strip the marks.
  Pedido.CNPJCPF = "11.222.333/0001-81";
  return Pedido;
}

// Takes the request out of its nfeDadosMsg wrapper, because the schema it is checked against
// describes distDFeInt as the root. The length of the closing tag is added so that the tag itself
// is kept.
std::string ElementoDistDFeInt(const std::string& Xml) {
  const size_t Inicio = Xml.find("<distDFeInt");
  const size_t Fim = Xml.find("</distDFeInt>") + std::string("</distDFeInt>").size();
  return Xml.substr(Inicio, Fim - Inicio);
}

}  // namespace

// Only one query group may be written, and the cases fix which property decides it. NSU wins over
// both others, as the third case fills all three and expects consNSU; the key comes next, and
// ultNSU is used when both are empty. Sequence numbers are padded with zeros to fifteen digits:
// "206" becomes 000000000000206 and an empty one becomes fifteen zeros.
TEST(DistDFeInt, PedidoPorUltimoNsuNsuOuChave) {
  const struct {
    const char* Nome;
    const char* UltNsu;
    const char* Nsu;
    const char* Chave;
    const char* Grupo;
  } Casos[] = {
      {"último NSU vazio", "", "", "", "<distNSU><ultNSU>000000000000000</ultNSU></distNSU>"},
      {"último NSU", "206", "", "", "<distNSU><ultNSU>000000000000206</ultNSU></distNSU>"},
      {"um NSU", "206", "123", "35240511222333000181550010000012341000012345",
       "<consNSU><NSU>000000000000123</NSU></consNSU>"},
      {"uma chave", "206", "", "35240512345678000195550010000000011000000013",
       "<consChNFe><chNFe>35240512345678000195550010000000011000000013</chNFe></consChNFe>"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    TDistDFeInt Pedido = PedidoNFe();
    Pedido.ultNSU = C.UltNsu;
    Pedido.NSU = C.Nsu;
    Pedido.chDFe = C.Chave;
    ASSERT_TRUE(Pedido.GeraXml()) << Pedido.Gerador.ListaDeAlertas.front();
    const std::string& Xml = Pedido.Gerador.ArquivoFormatoXML;
    EXPECT_EQ(Xml,
              std::string("<nfeDadosMsg><distDFeInt xmlns=\"http://www.portalfiscal.inf.br/nfe\" "
                          "versao=\"1.01\"><tpAmb>1</tpAmb><cUFAutor>35</cUFAutor>"
                          "<CNPJ>11222333000181</CNPJ>") +
                  C.Grupo + "</distDFeInt></nfeDadosMsg>");
    // Equality with the expected text would not show that this text is acceptable, so the schema
    // judges it separately.
    EXPECT_EQ(ValidaContraEsquema(ElementoDistDFeInt(Xml), "distDFeInt_v1.01.xsd"), "");
  }
}

// An invalid key makes GeraXml return false and adds one alert, yet the XML is still written in
// full, key included. A caller must therefore look at the result and not at whether there is text.
// The expected text also has no cUFAutor although 43 is set, and has tpAmb 1 although the test
// never sets it.
TEST(DistDFeInt, PedidoDoMDFeEChaveInvalida) {
  TDistDFeInt Pedido("1.00", "xmlns=\"http://www.portalfiscal.inf.br/mdfe\"", "", "consChMDFe",
                     "chMDFe", false);
  Pedido.cUFAutor = 43;
  // Eleven digits remain once the punctuation is gone, so a CPF element is expected where the
  // fourteen digits of the other test gave CNPJ.
  Pedido.CNPJCPF = "123.456.789-09";
  Pedido.chDFe = "43240512345678000195580010000000011000000019";
  EXPECT_FALSE(Pedido.GeraXml());
  EXPECT_EQ(
      Pedido.Gerador.ArquivoFormatoXML,
      "<distDFeInt xmlns=\"http://www.portalfiscal.inf.br/mdfe\" versao=\"1.00\">"
      "<tpAmb>1</tpAmb><CPF>12345678909</CPF><consChMDFe>"
      "<chMDFe>43240512345678000195580010000000011000000019</chMDFe></consChMDFe></distDFeInt>");
  EXPECT_EQ(Pedido.Gerador.ListaDeAlertas,
            std::vector<std::string>{
                "TAG:<distDFeInt xmlns=\"http://www.portalfiscal.inf.br/mdfe\" versao=\"1.00\">"
                "<consChMDFe> ID:A12/chMDFe(Chave do DFe) - Chave do DFe inválida."});
}

TEST(RetDistDFeInt, DocumentosDescompactadosELidos) {
  // Has to come before LeXml, which turns the codes in the events into TdfTpEvento values, and
  // uses the same "NFe" name the response is built with.
  RegistraConversorTipoEvento(EventoDoTeste, "NFe");
  TRetDistDFeInt Resposta("NFe");
  Resposta.Leitor.Arquivo = RespostaComDocumentos();
  ASSERT_TRUE(Resposta.LeXml());
  EXPECT_EQ(Resposta.TextoRetorno, Resposta.Leitor.Arquivo);
  EXPECT_EQ(Resposta.versao, "1.01");
  EXPECT_EQ(Resposta.tpAmb, taProducao);
  EXPECT_EQ(Resposta.cStat, 138);
  EXPECT_EQ(Resposta.xMotivo, "Documento localizado");
  EXPECT_DOUBLE_EQ(Resposta.dhResp, EncodeDate(2024, 6, 3) + EncodeTime(10, 15, 42, 0));
  EXPECT_EQ(Resposta.ultNSU, "000000000000206");
  EXPECT_EQ(Resposta.maxNSU, "000000000000210");
  // An assertion, not an expectation, because the blocks below take items 0 to 5 by index.
  ASSERT_EQ(Resposta.docZip.Quantidade(), 6u);

  {
    SCOPED_TRACE("resumo de NF-e");
    const TdocZipCollectionItem& Item = Resposta.docZip.LeItem(0);
    EXPECT_EQ(Item.NSU, "000000000000201");
    EXPECT_EQ(Item.schema, schresNFe);
    // The item keeps the compressed text as received beside the opened XML, so both forms stay
    // available after reading.
    EXPECT_EQ(Item.ConteudoZip, DocZip("resNFe.xml"));
    EXPECT_TRUE(Item.XmlDocumento.starts_with(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><resNFe xmlns:xsi="));
    // The summary maps straight onto resDFe; the next block expects the same structure to be
    // filled from a complete invoice.
    const TresDFe& R = Item.resDFe;
    EXPECT_EQ(R.chDFe, "35240511222333000181550010000012341000012345");
    EXPECT_EQ(R.CNPJCPF, "11222333000181");
    EXPECT_EQ(R.xNome, "Comércio de Peças São João Ltda");
    EXPECT_EQ(R.IE, "123456789110");
    EXPECT_DOUBLE_EQ(R.dhEmi, MomentoDeMaio(30, 9, 12, 0));
    EXPECT_EQ(R.tpNF, nfSaida);
    EXPECT_EQ(R.vNF, Currency::DeTexto("1520.75"));
    EXPECT_EQ(R.digVal, "q3Yp0y7H3cM2l8yE5m9VvJb0n4E=");
    EXPECT_DOUBLE_EQ(R.dhRecbto, MomentoDeMaio(30, 9, 12, 31));
    EXPECT_EQ(R.nProt, "135240001234567");
    EXPECT_EQ(R.cSitDFe, sd1);
  }
  {
    // No option tells the reader which wrapper was used, so it has to recognise zlib data by
    // itself. The fields of resDFe are here gathered from a full nfeProc document, which lets a
    // caller treat summaries and invoices alike.
    SCOPED_TRACE("NF-e processada, em zlib");
    const TdocZipCollectionItem& Item = Resposta.docZip.LeItem(1);
    EXPECT_EQ(Item.schema, schprocNFe);
    EXPECT_TRUE(Item.XmlDocumento.starts_with(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><nfeProc versao=\"4.00\""));
    EXPECT_TRUE(Item.XmlDocumento.ends_with("</nfeProc>"));
    const TresDFe& R = Item.resDFe;
    EXPECT_EQ(R.chDFe, "35240599888777000166550010000004561000004567");
    EXPECT_EQ(R.CNPJCPF, "99888777000166");
    EXPECT_EQ(R.xNome, "Distribuidora Ação & Cia");
    EXPECT_EQ(R.IE, "111222333444");
    EXPECT_DOUBLE_EQ(R.dhEmi, MomentoDeMaio(29, 16, 40, 0));
    EXPECT_EQ(R.tpNF, nfEntrada);
    EXPECT_EQ(R.vNF, Currency::DeTexto("980.40"));
    EXPECT_EQ(R.nProt, "135240009876543");
    EXPECT_DOUBLE_EQ(R.dhRecbto, MomentoDeMaio(29, 16, 40, 22));
    EXPECT_EQ(R.cSitDFe, sd3);  // status 101: cancelled
  }
  {
    SCOPED_TRACE("resumo de evento");
    // The code in the fixture reaches evCancelamento through the converter registered at the start
    // of the test.
    const TresEvento& R = Resposta.docZip.LeItem(2).resEvento;
    EXPECT_EQ(R.cOrgao, 35);
    EXPECT_EQ(R.CNPJCPF, "12345678909");
    EXPECT_EQ(R.chDFe, "35240511222333000181550010000012341000012345");
    EXPECT_EQ(R.tpEvento, evCancelamento);
    EXPECT_EQ(R.nSeqEvento, 1);
    EXPECT_EQ(R.xEvento, "Cancelamento");
    EXPECT_EQ(R.nProt, "135240001234999");
  }
  {
    // An unknown schema is no error: the item keeps its NSU, schema name and compressed content,
    // XmlDocumento stays empty, and reading goes on to the two documents after it.
    SCOPED_TRACE("schema desconhecido");
    const TdocZipCollectionItem& Item = Resposta.docZip.LeItem(3);
    EXPECT_EQ(Item.NSU, "000000000000204");
    EXPECT_EQ(Item.schema, schDesconhecido);
    EXPECT_EQ(Item.NomeSchema, "resDCe_v1.00.xsd");
    EXPECT_EQ(Item.ConteudoZip, CodificaBase64(CompactaComZlib("<resDCe versao=\"1.00\"/>", true)));
    EXPECT_EQ(Item.XmlDocumento, "");
    // The whole list is compared, so this also shows that the other five documents raised no
    // alert.
    EXPECT_EQ(Resposta.ListaDeAlertas,
              std::vector<std::string>{"NSU 000000000000204: schema \"resDCe_v1.00.xsd\" "
                                       "desconhecido; documento mantido sem leitura."});
  }
  {
    // The event and the answer to it are separate parts: what was sent goes to procEvento and
    // detEvento, and the registration result goes to RetInfEvento, which has its own Id, status
    // and protocol.
    SCOPED_TRACE("evento processado");
    const TdocZipCollectionItem& Item = Resposta.docZip.LeItem(4);
    EXPECT_EQ(Item.schema, schprocEventoNFe);
    EXPECT_TRUE(Item.XmlDocumento.starts_with(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><procEventoNFe versao=\"1.00\""));
    const TprocEvento& P = Item.procEvento;
    EXPECT_EQ(P.Id, "ID6106003524059988877700016655001000000456100000456701");
    EXPECT_EQ(P.cOrgao, 91);
    EXPECT_EQ(P.CNPJ, "99888777000166");
    EXPECT_EQ(P.chDFe, "35240599888777000166550010000004561000004567");
    EXPECT_DOUBLE_EQ(P.dhEvento, MomentoDeMaio(30, 7, 15, 0));
    EXPECT_EQ(P.tpEvento, evCTeAutorizado);
    EXPECT_EQ(P.nSeqEvento, 1);
    EXPECT_EQ(P.verEvento, "1.00");
    EXPECT_EQ(P.detEvento.versao, "1.00");
    EXPECT_EQ(P.detEvento.descEvento, "CT-e Autorizado");
    EXPECT_EQ(P.detEvento.tpAutor, 5);
    EXPECT_EQ(P.detEvento.CTe.chCTe, "35240544555666000177570010000007891000007890");
    EXPECT_EQ(P.detEvento.CTe.modal, mdRodoviario);
    EXPECT_DOUBLE_EQ(P.detEvento.CTe.dhRecbto, MomentoDeMaio(30, 7, 1, 2));
    EXPECT_EQ(P.detEvento.emit.CNPJ, "44555666000177");
    EXPECT_EQ(P.detEvento.emit.xNome, "Transportes Ágil Ltda");
    const TprocEvento_RetInfEvento& R = P.RetInfEvento;
    EXPECT_EQ(R.Id, "ID891240000123456");
    EXPECT_EQ(R.cStat, 135);
    EXPECT_EQ(R.xMotivo, "Evento registrado e vinculado à NF-e");
    EXPECT_EQ(R.tpEvento, evCTeAutorizado);
    EXPECT_EQ(R.CNPJDest, "11222333000181");
    EXPECT_DOUBLE_EQ(R.dhRegEvento, MomentoDeMaio(30, 7, 15, 3));
    EXPECT_EQ(R.nProt, "891240000123456");
  }
  {
    // When the document carries no answer, RetInfEvento keeps an empty Id and a cStat of 0, which
    // is how a caller can tell it from a registered event such as the one above with 135.
    SCOPED_TRACE("averbação sem retorno");
    const TprocEvento& P = Resposta.docZip.LeItem(5).procEvento;
    EXPECT_EQ(P.tpEvento, evAverbacaoExportacao);
    ASSERT_EQ(P.detEvento.itensAverbados.Quantidade(), 2u);
    // The second item is the one checked, so a reader that filled only the first, or repeated it,
    // would fail.
    const TitensAverbadosCollectionItem& Segundo = P.detEvento.itensAverbados.LeItem(1);
    EXPECT_DOUBLE_EQ(Segundo.dhEmbarque, MomentoDeMaio(20, 11, 0, 0));
    EXPECT_EQ(Segundo.nDue, "24BR000012345");
    EXPECT_EQ(Segundo.nItem, 2);
    EXPECT_EQ(Segundo.nItemDue, 3);
    EXPECT_EQ(Segundo.qItem, 4);
    EXPECT_EQ(Segundo.motAlteracao, 2);
    EXPECT_EQ(P.RetInfEvento.Id, "");
    EXPECT_EQ(P.RetInfEvento.cStat, 0);
  }
}

// The result of LeXml tells whether the expected root was found, not whether documents came.
// Status 137 with no batch is read successfully with zero items, while a response with another
// root gives false.
TEST(RetDistDFeInt, RespostaSemDocumentosOuSemRaiz) {
  TRetDistDFeInt Vazia("NFe");
  Vazia.Leitor.Arquivo =
      "<retDistDFeInt versao=\"1.01\"><tpAmb>1</tpAmb><cStat>137</cStat>"
      "<xMotivo>Nenhum documento localizado</xMotivo><dhResp>2024-06-03T10:15:42-03:00</dhResp>"
      "<ultNSU>000000000000210</ultNSU><maxNSU>000000000000210</maxNSU></retDistDFeInt>";
  ASSERT_TRUE(Vazia.LeXml());
  EXPECT_EQ(Vazia.cStat, 137);
  EXPECT_EQ(Vazia.docZip.Quantidade(), 0u);

  TRetDistDFeInt SemRaiz("NFe");
  SemRaiz.Leitor.Arquivo = "<retConsStatServ><cStat>107</cStat></retConsStatServ>";
  EXPECT_FALSE(SemRaiz.LeXml());
  EXPECT_EQ(SemRaiz.docZip.Quantidade(), 0u);
}

// Each case puts a bad document between two good ones. Reading stops at the second: the first item
// stays filled, the second was already added when its content failed, and the third never appears,
// so two items are expected. The oversized case is 10485761 spaces, one byte over the limit, which
// compress to a small fraction of that size; the entity case must be refused for its declaration.
TEST(RetDistDFeInt, DocumentoQueNaoSeAbreInterrompeALeitura) {
  const struct {
    const char* Nome;
    std::string Conteudo;
    const char* Mensagem;
  } Casos[] = {
      {"não é Base64", "@@@@", "Documento do NSU 2: Conteúdo Base64 inválido."},
      {"não é compactado", CodificaBase64("<resNFe/>"),
       "Documento do NSU 2: Conteúdo compactado inválido ou incompleto."},
      {"bomba", CodificaBase64(CompactaComZlib(std::string(TRetDistDFeInt::TamanhoMaximoDocumento + 1, ' '), true)),
       "Documento do NSU 2: Conteúdo descompactado maior que o limite de 10485760 bytes; "
       "recusado."},
      {"declara entidades",
       CodificaBase64(
           CompactaComZlib("<!DOCTYPE resNFe [<!ENTITY e \"x\">]><resNFe><xNome>&e;</xNome></resNFe>", true)),
       "Documento do NSU 2: XML inválido: o documento declara entidades, que não são aceitas."},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    TRetDistDFeInt Resposta("NFe");
    Resposta.Leitor.Arquivo =
        "<retDistDFeInt versao=\"1.01\"><cStat>138</cStat><loteDistDFeInt>"
        "<docZip NSU=\"1\" schema=\"resNFe_v1.01.xsd\">" +
        DocZip("resNFe.xml") +
        "</docZip>"
        "<docZip NSU=\"2\" schema=\"resNFe_v1.01.xsd\">" +
        C.Conteudo +
        "</docZip>"
        "<docZip NSU=\"3\" schema=\"resNFe_v1.01.xsd\">" +
        DocZip("resNFe.xml") +
        "</docZip>"
        "</loteDistDFeInt></retDistDFeInt>";
    try {
      Resposta.LeXml();
      ADD_FAILURE() << "no error";
    } catch (const EVEZuDFeException&) {
      // Standing ahead of the general handler, this one turns a fiscal exception into a failure,
      // so only an EVEZuException of another kind reaches the comparison of messages.
      ADD_FAILURE() << "the fiscal error reached the caller";
    } catch (const EVEZuException& E) {
      EXPECT_STREQ(E.what(), C.Mensagem);
    }
    // Checked after the exception, because the documents read before the bad one must remain
    // usable.
    ASSERT_EQ(Resposta.docZip.Quantidade(), 2u);
    EXPECT_EQ(Resposta.docZip.LeItem(0).resDFe.nProt, "135240001234567");
  }
}

// The limit counts opened bytes and is inclusive: the text has 5017, so 5017 is accepted and 5016
// throws. Empty text passes with a limit of 0 although its gzip form is not empty.
TEST(Compactacao, GzipZlibELimite) {
  const std::string Texto = "<resNFe>" + std::string(5000, 'a') + "</resNFe>";
  EXPECT_EQ(Descompacta(CompactaComZlib(Texto, true), Texto.size()), Texto);
  EXPECT_EQ(Descompacta(CompactaComZlib(Texto, false), Texto.size()), Texto);
  EXPECT_EQ(Descompacta(CompactaComZlib("", true), 0), "");
  EXPECT_THROW(Descompacta(CompactaComZlib(Texto, true), Texto.size() - 1), EVEZuDFeException);
  const std::string Gzip = CompactaComZlib(Texto, true);
  // A gzip trailer takes eight bytes, so dropping ten also cuts into the compressed data; an
  // incomplete stream has to throw, not return the part already opened.
  EXPECT_THROW(Descompacta(Gzip.substr(0, Gzip.size() - 10), Texto.size()), EVEZuDFeException);
  EXPECT_THROW(Descompacta("não compactado", 100), EVEZuDFeException);
}
