/*
 * Checks the Infisc provider in both directions against a fake SOAP service that answers over TLS.
 * One filled note feeds most of the writing tests: it is turned into a document, compared with
 * stored files or searched for fragments, and in one test read back field by field. The service
 * tests install an answer first, then call an operation, and then look at the response object and
 * at the request the fake recorded. The bench, its selected municipality and the response objects
 * are shared within a test, so later steps build on what earlier ones left. Changing version
 * midway means selecting a municipality again before writing or sending.
 */
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "nfse/core/NotasFiscais.h"
#include "nfse/core/RegistroProvedores.h"
#include "nfse/core/Relogio.h"
#include "nfse/core/VEZuNFSeXProvider.h"
#include "nfse/providers/Infisc/Infisc.h"
#include "platform/base/DataHora.h"
#include "platform/xml/ArvoreXml.h"
#include "tests/comum/CertificadosTeste.h"
#include "tests/nfse/providers/comum/BancadaABRASF.h"
#include "tests/nfse/providers/comum/TextosTeste.h"

using namespace NFSe;

namespace {
namespace TesteInfisc {

std::string LeFixture(const std::string& Nome) { return LeFixtureNFSe(Nome); }

// The first municipality of every bench, which the table keeps: the place
// of incidence of the fixture note.
constexpr int CidadeDaBancada = 9950001;

// The body goes in as it is, without escaping, so callers must pass well-formed XML that declares
// any prefix it uses.
std::string Envelope(const std::string& Corpo) {
  return "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>" + Corpo +
         "</s:Body></s:Envelope>";
}

// Appends an item and an instalment instead of replacing them, so it must be called once per note:
// a second call on the same note would give two of each and break the comparisons with the
// reference files.
void PreencheNotaInfisc(TNFSe& N) {
  N.cNFSe = 7;
  N.NaturezaOperacao = TnfseNaturezaOperacao::no1;
  N.ModeloNFSe = "01";
  N.SeriePrestacao = "A";
  N.Numero = "123";
  // The 12 seconds matter: the written document does not carry them back, and the round-trip test
  // expects 10:11:00 from this 10:11:12.
  N.DataEmissao = EncodeDate(2024, 5, 2) + EncodeTime(10, 11, 12, 0);
  N.TipoEmissao = TTipoEmissao::teNormalNFSe;
  N.StatusRps = TStatusRPS::srNormal;
  N.Canhoto = TnfseCanhoto::tcNenhum;
  N.Producao = TnfseSimNao::snNao;
  N.EmpreitadaGlobal = TEmpreitadaGlobal::EgOutros;
  N.RegimeEspecialTributacao = TnfseRegimeEspecialTributacao::retNenhum;
  N.OptanteSimplesNacional = TnfseSimNao::snNao;
  N.Servico.CodigoMunicipio = "4314902";
  N.Servico.MunicipioIncidencia = CidadeDaBancada;
  TDadosPrestador& P = N.Prestador;
  P.IdentificacaoPrestador.CpfCnpj = "12345678000195";
  P.IdentificacaoPrestador.InscricaoMunicipal = "12345";
  P.RazaoSocial = "Prestador Ltda";
  P.Contato.Email = "p@p.com.br";
  P.Contato.Telefone = "5133334444";
  P.Endereco.Endereco = "Rua A";
  P.Endereco.Numero = "10";
  P.Endereco.Bairro = "Centro";
  P.Endereco.CodigoMunicipio = "4314902";
  P.Endereco.xMunicipio = "Porto Alegre";
  P.Endereco.UF = "RS";
  P.Endereco.CEP = "90000000";
  P.Endereco.CodigoPais = 1058;
  P.Endereco.xPais = "Brasil";
  TDadosTomador& T = N.Tomador;
  T.IdentificacaoTomador.CpfCnpj = "98765432000198";
  T.RazaoSocial = "Cliente SA";
  T.Contato.Email = "c@c.com.br";
  T.Endereco.Endereco = "Av B";
  T.Endereco.Numero = "20";
  T.Endereco.Bairro = "Bela Vista";
  T.Endereco.CodigoMunicipio = "4314902";
  T.Endereco.xMunicipio = "Porto Alegre";
  T.Endereco.UF = "RS";
  T.Endereco.CEP = "90100000";
  // The amounts agree with each other: 2 units at 50 make 100, 2% ISS on 100 is 2, and 0.65% PIS
  // on 100 is 0.65.
  TItemServicoCollectionItem& It = N.Servico.ItemServico.AdicionaItem();
  It.CodServ = "01";
  It.CodLCServ = "07";
  It.Descricao = "Suporte";
  It.ItemListaServico = "01.07";
  It.Unidade = "UN";
  It.Quantidade = 2;
  It.ValorUnitario = 50;
  It.ValorTotal = 100;
  It.BaseCalculo = 100;
  It.Aliquota = 2;
  It.ValorISS = 2;
  It.BaseCalculoPis = 100;
  It.AliquotaPis = 0.65;
  It.ValorPis = 0.65;
  TValores& V = N.Servico.Valores;
  V.ValorServicos = 100;
  // The 100 of services less the 0.65 of PIS; the ISS of 2 is not taken off because it is not
  // withheld here.
  V.ValorLiquidoNfse = 99.35;
  V.ValorPis = 0.65;
  V.IssRetido = TnfseSituacaoTributaria::stNormal;
  TParcelasCollectionItem& Parcela = N.CondicaoPagamento.Parcelas.AdicionaItem();
  Parcela.Parcela = "1";
  Parcela.DataVencimento = EncodeDate(2024, 6, 1);
  Parcela.Valor = 100;
  N.OutrasInformacoes = "Obs";
}

// Bench for the tests that need a municipality, a note or the fake service. Its helpers select the
// version, write and read notes, and install answers or extract messages.
class ProvedorInfisc : public TBancadaABRASF {
protected:
  // The base runs first, then the fake is replaced by one with TLS files, and the municipality is
  // chosen last, so that it is set up with the new fake already in place.
  void SetUp() override {
    TBancadaABRASF::SetUp();
    // The fake asks for the client certificate.
    const TCertificadosTeste& T = CertificadosTeste();
    Falso = std::make_unique<TServicoFalso>(TServicoFalso::TTls{
        T.ServidorCertificado().string(), T.ServidorChave().string(), T.CA().string()});
    // Written with punctuation on purpose: the messages are expected to carry only the digits,
    // 12345678000195.
    C->Configuracoes().Geral().Emitente.CNPJ = "12.345.678/0001-95";
    Cidade("1.00");
  }
  void Cidade(const std::string& Versao, bool Homologacao = false) {
    Municipio("Infisc", Versao, Homologacao);
  }
  // Selects the version before writing, so one note can be written in 1.00 and then in 1.01. The
  // note is taken by plain reference because writing also fills fields of it, such as refNF and
  // InfID.ID.
  std::string Documento(const std::string& Versao, TNFSe& N) {
    Cidade(Versao);
    return Rps(N);
  }
  // A failed read is reported but does not stop the test, since a fatal assertion cannot be used
  // in a function that returns a value. The caller then gets whatever was filled in, and its own
  // checks run on that.
  TNFSe Le(const std::string& Texto) {
    TNFSe N;
    std::string Lido;
    TTipoXmlNFSe Tipo;
    EXPECT_TRUE(Provedor().LeXmlNota(Texto, N, Lido, Tipo));
    return N;
  }
  // The answer of every operation, as the SOAP body holds it.
  void Resposta(const std::string& Corpo) {
    // The text is captured by value because the function runs later, when a request arrives, and
    // by then the caller's string may be gone.
    Responde([Corpo](TOperacaoNFSe) { return Envelope(Corpo); });
  }
  // The answer of the query by key, which the table gives no address of its
  // own: the city's reception address.
  void RespostaPorChave(const std::string& Corpo) {
    TRespostaFalsa R;
    R.Corpo = Envelope(Corpo);
    R.MimeType = "text/xml; charset=utf-8";
    // The path holds the code of the municipality selected at this moment, so call this after the
    // last change of municipality; an answer installed before the change would stay under the old
    // code.
    Falso->Responde(
        "POST", "/" + std::to_string(C->Configuracoes().Geral().CodigoMunicipio()) + "/Recepcionar",
        "", R);
  }
  // The message the last request carried inside its operation element, as sent.
  std::string MensagemEnviada(const std::string& Op) const {
    // Needs at least one recorded request, because back() on an empty list is undefined.
    const std::string Corpo = Recebidas().back().Corpo;
    const size_t Inicio = Corpo.find("<" + Op + ">");
    const size_t Fim = Corpo.find("</" + Op + ">");
    // A missing opening or closing tag gives an empty string, which the comparisons in the tests
    // then reject. The opening tag is looked for without attributes.
    if (Inicio == std::string::npos || Fim == std::string::npos) return {};
    // The 2 stands for the angle brackets of the opening tag. With Op "ab" and the text
    // <ab>xy</ab>, Inicio is 0 and Fim is 6, so the cut starts at 4 and takes 6 - 0 - 2 - 2 = 2
    // characters, "xy".
    return Corpo.substr(Inicio + Op.size() + 2, Fim - Inicio - Op.size() - 2);
  }
};

// Compares whole documents, so any change in element order, number format or spacing shows up
// here. The same note is written twice, which also shows that the fields filled by the first
// writing do not disturb the second.
TEST_F(ProvedorInfisc, DocumentosIguaisAosArquivosDeReferencia) {
  TNFSe N;
  PreencheNotaInfisc(N);
  EXPECT_EQ(Documento("1.00", N), LeFixture("Infisc/nfse-1.00.xml"));
  // Writing leaves the access key in the note: 43 for RS, the 14 digits of the CNPJ, model 01,
  // series 00A, then number 123 and control 7, each padded to nine digits.
  EXPECT_EQ(N.refNF, "431234567800019501" "00A000000123000000007");
  EXPECT_EQ(N.InfID.ID, "123");
  EXPECT_EQ(Documento("1.01", N), LeFixture("Infisc/nfse-1.01.xml"));
}

// The key has fixed widths, so short parts are padded with zeros on the left and long ones are cut
// on the right. The first case shows the padding, the second the cutting.
TEST_F(ProvedorInfisc, ChaveDeAcesso) {
  const struct {
    const char *Uf, *Cnpj, *Serie, *Numero;
    int Controle;
    // The expected keys are split into one literal per part, which the compiler joins. Series "a"
    // becomes 00A and "ABCD" becomes ABC; the ten-digit number 1234567890 keeps its first nine
    // digits; the unknown state XX gives -1, which happens to fill the two places of a state code.
    std::string Chave;
  } Casos[] = {
      {"SP", "12.345.678/0001-90", "a", "123", 7,
       "35" "12345678000190" "01" "00A" "000000123" "000000007"},
      {"XX", "12345678000190", "ABCD", "1234567890", 1234567890,
       "-1" "12345678000190" "01" "ABC" "123456789" "123456789"},
  };
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Uf);
    TNFSe N;
    N.Prestador.Endereco.UF = Caso.Uf;
    N.Prestador.IdentificacaoPrestador.CpfCnpj = Caso.Cnpj;
    N.ModeloNFSe = "01";
    N.SeriePrestacao = Caso.Serie;
    N.Numero = Caso.Numero;
    N.cNFSe = Caso.Controle;
    EXPECT_EQ(ChaveAcessoInfisc(N), Caso.Chave);
  }
  // The total length is 2 + 14 + 2 + 3 + 9 + 9 = 39. The lambda builds the note in place, so that
  // nothing from the loop above is reused.
  EXPECT_EQ(ChaveAcessoInfisc([] {
              TNFSe N;
              N.Prestador.Endereco.UF = "SP";
              N.Prestador.IdentificacaoPrestador.CpfCnpj = "12.345.678/0001-90";
              N.ModeloNFSe = "01";
              N.SeriePrestacao = "a";
              N.Numero = "123";
              N.cNFSe = 7;
              return N;
            }()).size(),
            39u);
}

// After the first loop a single note is changed step by step, and each block starts from the state
// the previous one left. Moving or removing a block changes what the later ones write.
TEST_F(ProvedorInfisc, CasosDoEscritor) {
  const auto Contem = [](const std::string& Xml, const std::string& Trecho) {
    return Xml.find(Trecho) != std::string::npos;
  };
  // The taker's document by its digits.
  const struct {
    const char *Documento, *Esperado;
  } Tomadores[] = {{"12345678909", "<CPF>12345678909</CPF>"},
                   {"123.456.789-09", "<CPF>12345678909</CPF>"},
                   {"12345678000195", "<CNPJ>12345678000195</CNPJ>"}};
  // Eleven digits select CPF and fourteen select CNPJ, counted after the punctuation is removed.
  // The expected fragment starts at <TomS>, so the document must also be the first child of the
  // taker. Each case fills a new note because filling adds an item.
  for (const auto& Caso : Tomadores) {
    TNFSe N;
    PreencheNotaInfisc(N);
    N.Tomador.IdentificacaoTomador.CpfCnpj = Caso.Documento;
    EXPECT_TRUE(Contem(Documento("1.00", N), std::string("<TomS>") + Caso.Esperado))
        << Caso.Documento;
  }

  TNFSe N;
  PreencheNotaInfisc(N);
  // A carrier name without a document is not enough to open the carrier group; the group appears
  // only further down, once the CPF or CNPJ is set.
  N.Transportadora.xNomeTrans = "Transportes";
  std::string Xml = Documento("1.01", N);
  EXPECT_FALSE(Contem(Xml, "dadosDaObra"));
  EXPECT_FALSE(Contem(Xml, "transportadora"));
  // Civil construction brings in the group of the works, even though none of its data is filled,
  // and the following checks fix its place: right after the taker and before the carrier.
  N.EmpreitadaGlobal = TEmpreitadaGlobal::EgConstrucaoCivil;
  N.Transportadora.xCpfCnpjTrans = "11222333000181";
  Xml = Documento("1.01", N);
  EXPECT_TRUE(Contem(Xml, "<empreitadaGlobal>1</empreitadaGlobal>"));
  EXPECT_TRUE(Contem(Xml, "</TomS><dadosDaObra><xLogObra"));
  EXPECT_TRUE(Contem(Xml, "</dadosDaObra><transportadora><xNomeTrans>Transportes</xNomeTrans>"));

  // Substitution tax on the item; the ISS substituted on the note.
  N.Servico.ItemServico.PegaItem(0).ValorISSST = 3;
  // The item already has a service value of 100, which serves as the substitution base, so 3%
  // gives the tax of 3.00.
  N.Servico.ItemServico.PegaItem(0).AliquotaISSST = 3;
  N.Servico.Valores.IssRetido = TnfseSituacaoTributaria::stSubstituicao;
  Xml = Documento("1.01", N);
  // With substitution on the item, its own ISS base is left out and the rate follows the service
  // value directly; the substituted base goes to the ISSST group after </serv>.
  EXPECT_FALSE(Contem(Xml, "<vBCISS>")) << Xml;
  EXPECT_TRUE(Contem(Xml, "<vServ>100.00</vServ><pISS>2.00</pISS>")) << Xml;
  EXPECT_TRUE(Contem(Xml, "</serv><ISSST><vRedBCST>0.00</vRedBCST><vBCST>100.00</vBCST>"
                          "<pISSST>3.00</pISSST><vISSST>3.00</vISSST></ISSST></det>"))
      << Xml;
  // Substitution leaves the ISS group of the totals empty, where a withheld tax, tried next, fills
  // it with the base of 100.00 and the tax of 2.00.
  EXPECT_TRUE(Contem(Xml, "<ISS/>")) << Xml;
  N.Servico.Valores.IssRetido = TnfseSituacaoTributaria::stRetencao;
  N.Servico.Valores.ValorIssRetido = 2;
  EXPECT_TRUE(Contem(Documento("1.00", N),
                     "<ISS><vBCSTISS>100.00</vBCSTISS><vSTISS>2.00</vSTISS></ISS>"));

  // Long remarks: pieces of 250 in 1.01, the first 100 in 1.00.
  N.OutrasInformacoes = std::string(250, 'a') + std::string(250, 'b') + std::string(100, 'c');
  // Each piece has its own letter, so a wrong cut or a swapped order would show: 600 characters
  // give pieces of 250, 250 and 100. The element before them holds the place of incidence, which
  // is the bench's first municipality.
  Xml = Documento("1.01", N);
  EXPECT_TRUE(Contem(Xml, "<infAdicLT>9950001</infAdicLT><infAdic>" + std::string(250, 'a') +
                              "</infAdic><infAdic>" + std::string(250, 'b') +
                              "</infAdic><infAdic>" + std::string(100, 'c') +
                              "</infAdic></infNFSe>"));
  // Version 1.00 uses another group for the remarks and writes a single piece, so only letters
  // from the first 250 appear.
  EXPECT_TRUE(Contem(Documento("1.00", N), "<Observacoes><xinf>" + std::string(100, 'a') +
                                               "</xinf></Observacoes></infNFSe>"));

  // No items: no det, and the note's ISS sums, 0, are not written.
  N.Servico.ItemServico.Clear();
  // Back to the normal situation, so that an empty ISS group can come only from the zero sums and
  // not from the substitution set above.
  N.Servico.Valores.IssRetido = TnfseSituacaoTributaria::stNormal;
  Xml = Documento("1.00", N);
  EXPECT_FALSE(Contem(Xml, "<det>"));
  EXPECT_TRUE(Contem(Xml, "<ISS/>")) << Xml;

  // A thousand items are all written, with the alert.
  for (int I = 0; I < 1000; ++I) N.Servico.ItemServico.AdicionaItem().Descricao = "x";
  std::string Alertas;
  // Called directly because the alerts are needed, and Documento returns only the text. The
  // municipality is still the 1.00 one that the last Documento call selected.
  Provedor().GeraXmlRps(N, Xml, Alertas);
  EXPECT_TRUE(Contem(Alertas, "ID:#54/det") &&
              Contem(Alertas, "Número de ocorrências maior que o máximo permitido - Máximo 999"))
      << Alertas.substr(0, 400);
  // The item list was emptied before the loop, so numbering starts at 1, and finding 1000 shows
  // that the limit of 999 warns without cutting the list.
  EXPECT_TRUE(Contem(Xml, "<nItem>1000</nItem>"));
}

TEST_F(ProvedorInfisc, CasosDoLeitor) {
  // Builds a small note: Id is added at the end of the identification group and Resto after that
  // group, so each case states only what it is about.
  const auto Nota = [](const std::string& Id, const std::string& Resto = "") {
    return "<NFS-e><infNFSe versao=\"1.1\"><Id><cNFS-e>0042</cNFS-e><nNFS-e>9</nNFS-e>"
           "<dEmi>2024-03-05</dEmi>" + Id + "</Id>" + Resto + "</infNFSe></NFS-e>";
  };
  // Several fallbacks in one document. The empty CNPJ gives way to the CPF, the det without serv
  // creates no item, and the element vRetLei10833-PIS-PASEP wins over vRetPISPASEP, so the PIS is
  // 1 and not 2.
  TNFSe N = Le(Nota("<hEmi>14:35</hEmi><cancelada>S</cancelada>",
                    "<TomS><CNPJ></CNPJ><CPF>12345678909</CPF><ender><cMun>9950001</cMun>"
                    "</ender></TomS>"
                    "<det><nItem>1</nItem></det>"
                    "<det><serv><cServ>01</cServ><xServ>A</xServ><localTributacao>0"
                    "</localTributacao><vRetLei10833-PIS-PASEP>1.00</vRetLei10833-PIS-PASEP>"
                    "<vRetPISPASEP>2.00</vRetPISPASEP><vRetCOFINS>3.00</vRetCOFINS></serv></det>"
                    "<det><serv><cServ>02</cServ><xServ>B</xServ><localTributacao>3550308"
                    "</localTributacao></serv><ISSST><vBCST>5.00</vBCST></ISSST></det>"
                    "<infAdic>a;b</infAdic><infAdic>c</infAdic><infAdic>d</infAdic>"));
  // The day and the time come from separate elements and are added; the time has no seconds, so
  // they are 0. Competencia takes the day alone.
  EXPECT_EQ(N.DataEmissao, EncodeDate(2024, 3, 5) + EncodeTime(14, 35, 0, 0));
  EXPECT_EQ(N.Competencia, EncodeDate(2024, 3, 5));
  EXPECT_EQ(N.cNFSe, 42);
  // The code is read as a number first, so 0042 loses its leading zeros in the text fields too.
  EXPECT_EQ(N.CodigoVerificacao, "42");
  EXPECT_EQ(N.InfID.ID, "42");
  EXPECT_EQ(N.Numero, "9");
  EXPECT_EQ(N.SituacaoNfse, TStatusNFSe::snCancelado);
  EXPECT_EQ(N.Tomador.IdentificacaoTomador.CpfCnpj, "12345678909");
  // The document gives only the municipality code; the name and the state come from the table of
  // municipalities.
  EXPECT_EQ(N.Tomador.Endereco.xMunicipio, "Cidade 9950001");
  EXPECT_EQ(N.Tomador.Endereco.UF, "SP");
  // Stops the test when the count is wrong, because the lines below reach for items 0 and 1.
  ASSERT_EQ(N.Servico.ItemServico.Count(), 2u);
  const TItemServicoCollectionItem& A = N.Servico.ItemServico.PegaItem(0);
  EXPECT_EQ(A.Descricao, "01 - A");
  EXPECT_DOUBLE_EQ(A.ValorPis, 1);
  EXPECT_DOUBLE_EQ(A.ValorCofins, 3);
  // This item has no base of its own, so the substitution base of 5.00 is used.
  EXPECT_DOUBLE_EQ(N.Servico.ItemServico.PegaItem(1).BaseCalculo, 5);
  // The 0 in the first item does not count as a municipality; the code comes from the second.
  EXPECT_EQ(N.Servico.MunicipioIncidencia, 3550308);
  // A semicolon in the remarks stands for a line break, while separate pieces are joined with
  // nothing between them: "a;b", "c" and "d" become a, a break, then bcd.
  EXPECT_EQ(N.OutrasInformacoes, "a\r\nbcd");

  // A withheld ISS moves the incidence to the taker's municipality.
  N = Le(Nota("", "<TomS><ender><cMun>4314902</cMun></ender></TomS><det><serv>"
                  "<localTributacao>3550308</localTributacao></serv></det>"
                  "<total><ISS><vSTISS>2.00</vSTISS></ISS></total>"));
  // The item still says 3550308, but the withheld 2.00 in the totals makes the taker's 4314902
  // prevail.
  EXPECT_EQ(N.Servico.MunicipioIncidencia, 4314902);
  EXPECT_EQ(N.Servico.Valores.IssRetido, TnfseSituacaoTributaria::stRetencao);

  // Of the values tried in this test, only the capital S cancels; N, a missing element and a small
  // s leave the note normal.
  for (const char* Cancelada : {"<cancelada>N</cancelada>", "", "<cancelada>s</cancelada>"})
    EXPECT_EQ(Le(Nota(Cancelada)).SituacaoNfse, TStatusNFSe::snNormal) << Cancelada;

  // A root with neither child leaves the note as it was.
  TNFSe Intocada;
  // A known number is set beforehand, so that an overwrite with the 9 of the document would be
  // noticed. The read still answers true.
  Intocada.Numero = "5";
  std::string Lido;
  TTipoXmlNFSe Tipo;
  EXPECT_TRUE(Provedor().LeXmlNota("<outro><Id><nNFS-e>9</nNFS-e></Id></outro>", Intocada, Lido,
                                   Tipo));
  EXPECT_EQ(Intocada.Numero, "5");
  // A note inside a list reads through its NFS-e.
  EXPECT_EQ(Le("<lista>" + Nota("") + "</lista>").Numero, "9");
}

// Writes a note and reads it back, so a field that only one side handles shows up as a difference.
// Most checks compare with the written note; literals are used where the value changes form on the
// way or was never set on the note.
TEST_F(ProvedorInfisc, DocumentoDe101LidoDeVolta) {
  TNFSe Escrita;
  PreencheNotaInfisc(Escrita);
  Escrita.StatusRps = TStatusRPS::srCancelado;
  Escrita.Producao = TnfseSimNao::snSim;
  Escrita.RegimeEspecialTributacao = TnfseRegimeEspecialTributacao::retMicroempresarioEmpresaPP;
  Escrita.OutrasInformacoes = "linha 1\nlinha 2";
  TDespesaCollectionItem& D = Escrita.Despesa().AdicionaItem();
  D.nItemDesp = "1";
  D.xDesp = "Frete";
  D.dDesp = EncodeDate(2024, 5, 3);
  D.vDesp = 12.5;
  // Must come before the comparisons: writing fills refNF in Escrita, and the check of that field
  // relies on it.
  const std::string Xml = Documento("1.01", Escrita);
  const TNFSe Lida = Le(Xml);
  EXPECT_EQ(Lida.cNFSe, Escrita.cNFSe);
  EXPECT_EQ(Lida.Numero, Escrita.Numero);
  EXPECT_EQ(Lida.SeriePrestacao, Escrita.SeriePrestacao);
  EXPECT_EQ(Lida.ModeloNFSe, Escrita.ModeloNFSe);
  EXPECT_EQ(Lida.refNF, Escrita.refNF);
  EXPECT_EQ(Lida.DataEmissao, EncodeDate(2024, 5, 2) + EncodeTime(10, 11, 0, 0));
  // The cancellation travels from one field to another: it is set as the status of the RPS and
  // comes back as the situation of the NFS-e.
  EXPECT_EQ(Lida.SituacaoNfse, TStatusNFSe::snCancelado);
  EXPECT_EQ(Lida.Producao, TnfseSimNao::snSim);
  EXPECT_EQ(Lida.EmpreitadaGlobal, TEmpreitadaGlobal::EgOutros);
  EXPECT_EQ(Lida.RegimeEspecialTributacao, Escrita.RegimeEspecialTributacao);
  const TDadosPrestador &P = Lida.Prestador, &PE = Escrita.Prestador;
  EXPECT_EQ(P.RazaoSocial, PE.RazaoSocial);
  EXPECT_EQ(P.IdentificacaoPrestador.CpfCnpj, PE.IdentificacaoPrestador.CpfCnpj);
  EXPECT_EQ(P.IdentificacaoPrestador.InscricaoMunicipal,
            PE.IdentificacaoPrestador.InscricaoMunicipal);
  EXPECT_EQ(P.Contato.Email, PE.Contato.Email);
  EXPECT_EQ(P.Contato.Telefone, PE.Contato.Telefone);
  // Runs the same address checks on the provider and on the taker. The first pair fixes the
  // pointer type for the list, and the second is converted to it.
  for (const auto& [Lido, Escrito] :
       {std::pair{&P.Endereco, &PE.Endereco}, {&Lida.Tomador.Endereco, &Escrita.Tomador.Endereco}}) {
    EXPECT_EQ(Lido->Endereco, Escrito->Endereco);
    EXPECT_EQ(Lido->Numero, Escrito->Numero);
    EXPECT_EQ(Lido->Bairro, Escrito->Bairro);
    EXPECT_EQ(Lido->CodigoMunicipio, Escrito->CodigoMunicipio);
    EXPECT_EQ(Lido->xMunicipio, Escrito->xMunicipio);
    EXPECT_EQ(Lido->UF, Escrito->UF);
    EXPECT_EQ(Lido->CEP, Escrito->CEP);
  }
  EXPECT_EQ(Lida.Tomador.IdentificacaoTomador.CpfCnpj,
            Escrita.Tomador.IdentificacaoTomador.CpfCnpj);
  EXPECT_EQ(Lida.Tomador.RazaoSocial, Escrita.Tomador.RazaoSocial);
  EXPECT_EQ(Lida.Tomador.Contato.Email, Escrita.Tomador.Contato.Email);
  ASSERT_EQ(Lida.Servico.ItemServico.Count(), 1u);
  const TItemServicoCollectionItem &I = Lida.Servico.ItemServico.PegaItem(0),
                                   &IE = Escrita.Servico.ItemServico.PegaItem(0);
  EXPECT_EQ(I.CodServ, IE.CodServ);
  EXPECT_EQ(I.CodLCServ, IE.CodLCServ);
  EXPECT_DOUBLE_EQ(I.Quantidade, IE.Quantidade);
  EXPECT_DOUBLE_EQ(I.ValorUnitario, IE.ValorUnitario);
  EXPECT_DOUBLE_EQ(I.ValorTotal, IE.ValorTotal);
  EXPECT_DOUBLE_EQ(I.BaseCalculo, IE.BaseCalculo);
  EXPECT_DOUBLE_EQ(I.Aliquota, IE.Aliquota);
  EXPECT_DOUBLE_EQ(I.ValorISS, IE.ValorISS);
  EXPECT_DOUBLE_EQ(I.ValorPis, IE.ValorPis);
  EXPECT_DOUBLE_EQ(I.AliquotaPis, IE.AliquotaPis);
  EXPECT_DOUBLE_EQ(I.BaseCalculoPis, IE.BaseCalculoPis);
  EXPECT_EQ(Lida.Servico.MunicipioIncidencia, Escrita.Servico.MunicipioIncidencia);
  const TValores &V = Lida.Servico.Valores, &VE = Escrita.Servico.Valores;
  EXPECT_DOUBLE_EQ(V.ValorServicos, VE.ValorServicos);
  EXPECT_DOUBLE_EQ(V.ValorLiquidoNfse, VE.ValorLiquidoNfse);
  EXPECT_DOUBLE_EQ(V.ValorPis, VE.ValorPis);
  // These two were never set in the totals of the written note. They come from its only item, with
  // base 100 and ISS 2, hence the literals.
  EXPECT_DOUBLE_EQ(V.BaseCalculo, 100);
  EXPECT_DOUBLE_EQ(V.ValorIss, 2);
  ASSERT_EQ(Lida.CondicaoPagamento.Parcelas.Count(), 1u);
  EXPECT_EQ(Lida.CondicaoPagamento.Parcelas.PegaItem(0).Parcela, "1");
  EXPECT_EQ(Lida.CondicaoPagamento.Parcelas.PegaItem(0).DataVencimento, EncodeDate(2024, 6, 1));
  EXPECT_DOUBLE_EQ(Lida.CondicaoPagamento.Parcelas.PegaItem(0).Valor, 100);
  // The single line feed comes back as a carriage return and line feed.
  EXPECT_EQ(Lida.OutrasInformacoes, "linha 1\r\nlinha 2");
}

// Each row ties an operation to the element that must wrap its request and to the root of the
// answer served to it.
TEST_F(ProvedorInfisc, EnvelopesDasOperacoes) {
  ConfereEnvelopes("Infisc", "1.00", "",
                   {{TOperacaoNFSe::opRecepcionar, "enviarLoteNotasRequest", "confirmaLote"},
                    {TOperacaoNFSe::opConsultarLote, "obterCriticaLoteRequest", "resultadoLote"},
                    {TOperacaoNFSe::opConsultarNFSePorFaixa, "obterLoteNotaFiscalRequest",
                     "resPedidoLoteNFSe"},
                    {TOperacaoNFSe::opCancelarNFSe, "cancelarNotaFiscalRequest",
                     "resCancelaNFSe"}});
  EXPECT_FALSE(Recebidas().back().CertificadoCliente.empty());
}

// Sends two notes in each version and checks both the response read and the message that left.
TEST_F(ProvedorInfisc, LoteEnviado) {
  // Fixes the clock, because the batch message carries the time of sending and is compared as text
  // below.
  RelogioNFSe() = [] { return EncodeDate(2024, 5, 2) + EncodeTime(10, 11, 12, 0); };
  for (const char* Versao : {"1.00", "1.01"}) {
    SCOPED_TRACE(Versao);
    Cidade(Versao);
    // Without this the second version would send the two notes of the first as well, and the count
    // of 2 would fail.
    C->NotasFiscais().Clear();
    for (const char* Numero : {"123", "124"}) {
      TNFSe& N = C->NotasFiscais().AdicionaNota().NFSe;
      PreencheNotaInfisc(N);
      N.Numero = Numero;
      // The ampersand must be escaped in the message and come back as a plain character when the
      // note is read.
      N.Tomador.RazaoSocial = "P & Q";
    }
    Resposta("<confirmaLote><cLote>77</cLote><dhRecbto>2024-05-02 10:11:20</dhRecbto>"
             "<sit>200</sit></confirmaLote>");
    C->Emite("", TModoEnvioNFSe::envAutomatico, false);
    const TNFSeEmiteResponse& R = C->WebService().Emite;
    EXPECT_TRUE(R.Sucesso) << (R.Erros.Count() ? R.Erros.PegaItem(0).Descricao : "");
    EXPECT_EQ(R.NumeroLote, "77");
    EXPECT_EQ(R.Situacao, "200");
    EXPECT_EQ(R.Data, EncodeDate(2024, 5, 2) + EncodeTime(10, 11, 20, 0));

    const TRequisicaoRecebida Pedido = Recebidas().back();
    EXPECT_EQ(Pedido.SoapAction, "");
    EXPECT_FALSE(Pedido.CertificadoCliente.empty());
    EXPECT_NE(Pedido.Corpo.find("xmlns=\"http://namespace.teste/\""), std::string::npos);
    const std::string Mensagem = MensagemEnviada("enviarLoteNotasRequest");
    // Only the start is compared, up to the first note, since what follows depends on the version.
    EXPECT_TRUE(Mensagem.starts_with("<envioLote xmlns=\"http://namespace.teste/\" versao=\"1.0\">"
                                     "<CNPJ>12345678000195</CNPJ>"
                                     "<dhTrans>2024-05-02 10:11:12</dhTrans><NFS-e><infNFSe"))
        << Mensagem.substr(0, 300);
    const TArvoreXml Lote = TArvoreXml::Le(Mensagem);
    const std::vector<TElementoXml> Notas = Lote.Raiz().Filhos("NFS-e");
    ASSERT_EQ(Notas.size(), 2u);
    // Each note is cut out of the batch and read on its own; checking 124 in second place also
    // fixes the order of sending.
    EXPECT_EQ(Le(Notas[1].XmlExterno()).Numero, "124");
    EXPECT_EQ(Le(Notas[0].XmlExterno()).Tomador.RazaoSocial, "P & Q");
    // A child that is not found has an empty name. Both sides are booleans, so one line covers
    // both versions: no signature in 1.00, a signature in 1.01.
    EXPECT_EQ(Lote.Raiz().FilhoLocal("Signature").Nome().empty(), std::string(Versao) == "1.00");
  }
}

TEST_F(ProvedorInfisc, MensagensAssinadasEm101) {
  Cidade("1.01");
  const TCertificadosTeste& T = CertificadosTeste();
  // Hands the message to the xmlsec1 program, which must exist at this path, trusting only the
  // test authority. The stream is a temporary that closes at the end of its statement, so the file
  // is complete before the program starts, and binary mode keeps the signed bytes unchanged.
  const auto Verifica = [&](const std::string& Xml) {
    const std::filesystem::path Arquivo = FPasta / "assinado.xml";
    std::ofstream(Arquivo, std::ios::binary) << Xml;
    std::string Saida;
    EXPECT_EQ(ExecutaPrograma({"/usr/bin/xmlsec1", "--verify", "--id-attr:ID", "envioLote",
                               "--trusted-pem", T.CA().string(), Arquivo.string()},
                              &Saida),
              0)
        << Saida << Xml.substr(0, 400);
  };
  // The content of the answer is of no interest here; the checks look at the message kept in
  // XmlEnvio.
  Resposta("<ok/>");
  PreencheNotaInfisc(C->NotasFiscais().AdicionaNota().NFSe);
  C->Emite("", TModoEnvioNFSe::envAutomatico, false);
  Verifica(C->WebService().Emite.XmlEnvio);

  TNFSeConsultaLoteRpsResponse& Lote = C->WebService().ConsultaLoteRps;
  Lote.NumeroLote = "77";
  Provedor().ConsultaLoteRps();
  Verifica(Lote.XmlEnvio);
  TNFSeConsultaNFSeResponse& Consulta = C->WebService().ConsultaNFSe;
  // Both the range and the key are filled in each round, and the type decides which is used: 1
  // asks by range and 6 by key.
  for (uint8_t Tipo : {uint8_t(1), uint8_t(6)}) {
    Consulta.InfConsultaNFSe().tpConsulta = Tipo;
    Consulta.InfConsultaNFSe().NumeroIniNFSe = "1";
    Consulta.InfConsultaNFSe().NumeroFinNFSe = "2";
    Consulta.InfConsultaNFSe().ChaveNFSe = "CHAVE";
    Provedor().ConsultaNFSe();
    Verifica(Consulta.XmlEnvio);
  }
  TNFSeCancelaNFSeResponse& Cancela = C->WebService().CancelaNFSe;
  Cancela.InfCancelamento().ChaveNFSe = "CHAVE";
  Cancela.InfCancelamento().CodigoCancelamento = "1";
  Provedor().CancelaNFSe();
  Verifica(Cancela.XmlEnvio);
  // One batch sent, one batch query, two note queries and one cancellation make 5, so each
  // verified message was really sent.
  EXPECT_EQ(Recebidas().size(), 5u);
}

// The two versions treat blanks differently. With dates only, 1.00 leaves the numbers out and
// writes the zero end date as 1899-12-30, day zero of the date type, while 1.01 writes empty
// number elements and omits the zero date.
TEST_F(ProvedorInfisc, ConsultaPorFaixa) {
  const struct {
    const char* Versao;
    const char *Inicio, *Fim;
    TDateTime DataInicial, DataFinal;
    std::string Selecao;
  } Casos[] = {
      {"1.00", "1", "9", 0, 0, "<notaInicial>1</notaInicial><notaFinal>9</notaFinal>"},
      {"1.01", "1", "9", 0, 0, "<notaInicial>1</notaInicial><notaFinal>9</notaFinal>"},
      {"1.00", "", "", EncodeDate(2024, 3, 1), 0,
       "<emissaoInicial>2024-03-01</emissaoInicial><emissaoFinal>1899-12-30</emissaoFinal>"},
      {"1.01", "", "", EncodeDate(2024, 3, 1), 0,
       "<notaInicial></notaInicial><notaFinal></notaFinal>"
       "<emissaoInicial>2024-03-01</emissaoInicial>"},
  };
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(std::string(Caso.Versao) + " " + Caso.Inicio);
    Cidade(Caso.Versao);
    Resposta("<resPedidoLoteNFSe/>");
    // The same response object serves all cases, so every selection field is set each time, blanks
    // included, or values of the previous case would remain.
    TNFSeConsultaNFSeResponse& R = C->WebService().ConsultaNFSe;
    R.InfConsultaNFSe().tpConsulta = 1;
    R.InfConsultaNFSe().NumeroIniNFSe = Caso.Inicio;
    R.InfConsultaNFSe().NumeroFinNFSe = Caso.Fim;
    R.InfConsultaNFSe().DataInicial = Caso.DataInicial;
    R.InfConsultaNFSe().DataFinal = Caso.DataFinal;
    Provedor().ConsultaNFSe();
    // The signed 1.01 message compared as XML, without its signature.
    const auto Forma = [](std::string Xml) {
      // The 12 is the length of </Signature>. With the signature starting at 10 and its closing
      // tag at 50, 50 + 12 - 10 = 52 characters go, closing tag included.
      if (const size_t Assinatura = Xml.find("<Signature"); Assinatura != std::string::npos)
        Xml.erase(Assinatura, Xml.find("</Signature>") + 12 - Assinatura);
      // Parsing and writing again gives both sides the same form, so differences that are only in
      // the writing do not fail the comparison.
      return TArvoreXml::Le(Xml).Raiz().XmlExterno();
    };
    const std::string Esperada = "<pedidoLoteNFSe xmlns=\"http://namespace.teste/\" "
                                 "versao=\"1.0\"><CNPJ>12345678000195</CNPJ>" +
                                 Caso.Selecao + "</pedidoLoteNFSe>";
    const std::string Mensagem = MensagemEnviada("obterLoteNotaFiscalRequest");
    if (std::string(Caso.Versao) == "1.00")
      EXPECT_EQ(Mensagem, Esperada);
    else
      EXPECT_EQ(Forma(Mensagem), Forma(Esperada));
    EXPECT_EQ(R.Metodo, TOperacaoNFSe::opConsultarNFSePorFaixa);
  }
}

// Each request lacks one required field and must end in its own error code with nothing sent.
TEST_F(ProvedorInfisc, PedidosIncompletosNaoSaem) {
  TNFSeCancelaNFSeResponse& Cancela = C->WebService().CancelaNFSe;
  Provedor().CancelaNFSe();
  ASSERT_EQ(Cancela.Erros.Count(), 1u);
  EXPECT_EQ(Cancela.Erros.PegaItem(0).Codigo, "X118");
  Cancela.InfCancelamento().ChaveNFSe = "CHAVE";
  Provedor().CancelaNFSe();
  // Still one error after the second call: the earlier X118 was dropped and did not pile up with
  // the X109 for the missing cancellation code.
  ASSERT_EQ(Cancela.Erros.Count(), 1u);
  EXPECT_EQ(Cancela.Erros.PegaItem(0).Codigo, "X109");
  TNFSeConsultaNFSeResponse& Consulta = C->WebService().ConsultaNFSe;
  Consulta.InfConsultaNFSe().tpConsulta = 6;
  Provedor().ConsultaNFSe();
  EXPECT_EQ(Consulta.Erros.PegaItem(0).Codigo, "X118");
  Provedor().ConsultaLoteRps();
  EXPECT_EQ(C->WebService().ConsultaLoteRps.Erros.PegaItem(0).Codigo, "X111");
  EXPECT_TRUE(Recebidas().empty());

  // Starts as true so that the small s has to turn it off, and the capital S then has to turn it
  // on again. An unknown text also falls back to "no".
  bool Ok = true;
  EXPECT_EQ(Provedor().DecodificaSimNao(Ok, "s"), TnfseSimNao::snNao);
  EXPECT_FALSE(Ok);
  EXPECT_EQ(Provedor().DecodificaSimNao(Ok, "S"), TnfseSimNao::snSim);
  EXPECT_TRUE(Ok);
  EXPECT_EQ(Provedor().CodificaSimNao(TnfseSimNao::snNao), "N");
}

TEST_F(ProvedorInfisc, RespostasLidas) {
  // The batch query: a summary per note and none loaded; an accepted
  // note's messages are alerts, a refused one's errors.
  Resposta("<resultadoLote><cLote>77</cLote><sit>3</sit>"
           "<NFS-e><chvAcessoNFSe>K1</chvAcessoNFSe><sit>100</sit><motivos><mot>aviso</mot>"
           "</motivos></NFS-e>"
           "<NFS-e><chvAcessoNFSe>K2</chvAcessoNFSe><sit>200</sit><motivos><mot><mot>falha"
           "</mot></mot></motivos></NFS-e></resultadoLote>");
  TNFSeConsultaLoteRpsResponse& Lote = C->WebService().ConsultaLoteRps;
  Lote.NumeroLote = "77";
  Provedor().ConsultaLoteRps();
  ASSERT_EQ(Lote.Resumos.Count(), 2u);
  // Two notes, K1 with situation 100 and K2 with 200. The message of K2 sits one level deeper, in
  // a mot inside a mot, and its text is still found.
  EXPECT_EQ(Lote.Resumos.PegaItem(0).IdNota, "K1");
  EXPECT_EQ(Lote.Resumos.PegaItem(1).Situacao, "200");
  ASSERT_EQ(Lote.Alertas.Count(), 1u);
  EXPECT_EQ(Lote.Alertas.PegaItem(0).Descricao, "aviso");
  ASSERT_EQ(Lote.Erros.Count(), 1u);
  EXPECT_EQ(Lote.Erros.PegaItem(0).Descricao, "falha");
  EXPECT_FALSE(Lote.Sucesso);
  EXPECT_EQ(C->NotasFiscais().Count(), 0u);

  // After a batch query whose last note was accepted, a refused
  // cancellation is still an error.
  Resposta("<resultadoLote><NFS-e><chvAcessoNFSe>K1</chvAcessoNFSe><sit>100</sit></NFS-e>"
           "</resultadoLote>");
  // Filled again before the query, so that the request does not depend on what the previous answer
  // left in the field.
  Lote.NumeroLote = "77";
  Provedor().ConsultaLoteRps();
  EXPECT_TRUE(Lote.Sucesso);
  // The situation alone does not decide: 100 sets the description, but a reason beside it still
  // makes the cancellation fail. Only 100 without reasons succeeds.
  const struct {
    std::string Corpo;
    bool Sucesso;
    const char* Descricao;
  } Cancelamentos[] = {
      {"<resCancelaNFSe><sit>101</sit><nProt>P1</nProt><motivos><mot>recusada</mot></motivos>"
       "</resCancelaNFSe>",
       false, ""},
      {"<resCancelaNFSe><sit>100</sit><motivos><mot>x</mot></motivos></resCancelaNFSe>", false,
       "NFS-e Cancelada"},
      {"<resCancelaNFSe><sit>100</sit><dhRecbto>2024-05-03 08:00:00</dhRecbto></resCancelaNFSe>",
       true, "NFS-e Cancelada"},
  };
  TNFSeCancelaNFSeResponse& Cancela = C->WebService().CancelaNFSe;
  for (const auto& Caso : Cancelamentos) {
    SCOPED_TRACE(Caso.Corpo);
    Resposta(Caso.Corpo);
    Cancela.InfCancelamento().ChaveNFSe = "K1";
    Cancela.InfCancelamento().CodigoCancelamento = "1";
    Provedor().CancelaNFSe();
    EXPECT_EQ(Cancela.Sucesso, Caso.Sucesso);
    EXPECT_EQ(Cancela.DescSituacao, Caso.Descricao);
    // Reasons of a cancellation never land among the alerts in these cases, even though the batch
    // query before them ended with an accepted note.
    EXPECT_EQ(Cancela.Alertas.Count(), 0u);
  }
  // The date belongs to the last case, the only one whose answer has a dhRecbto.
  EXPECT_EQ(Cancela.DataCanc, EncodeDate(2024, 5, 3) + EncodeTime(8, 0, 0, 0));

  // The queries of notes load each note up to the first without its Id.
  const std::string Nota = "<NFS-e><infNFSe><Id><nNFS-e>9</nNFS-e></Id></infNFSe></NFS-e>";
  TNFSeConsultaNFSeResponse& Consulta = C->WebService().ConsultaNFSe;
  // In the first answer the note without Id comes first, so the good one after it is not loaded
  // and the count is 0. In the second the good one comes first and is kept, so the count is 1.
  for (const auto& [Corpo, Carregadas] :
       {std::pair<std::string, size_t>{"<resPedidoLoteNFSe><NFS-e><infNFSe/></NFS-e>" + Nota +
                                           "</resPedidoLoteNFSe>",
                                       0},
        {"<resPedidoLoteNFSe>" + Nota + "<NFS-e/></resPedidoLoteNFSe>", 1}}) {
    C->NotasFiscais().Clear();
    Resposta(Corpo);
    Consulta.InfConsultaNFSe().tpConsulta = 1;
    Consulta.InfConsultaNFSe().NumeroIniNFSe = "1";
    Consulta.InfConsultaNFSe().NumeroFinNFSe = "9";
    Provedor().ConsultaNFSe();
    EXPECT_EQ(C->NotasFiscais().Count(), Carregadas) << Corpo;
  }
  // Relies on the last round of the loop having left one note loaded.
  EXPECT_EQ(C->NotasFiscais().PegaItem(0).NFSe.Numero, "9");
  RespostaPorChave("<resPedidoNFSe/>");
  Consulta.InfConsultaNFSe().tpConsulta = 6;
  Consulta.InfConsultaNFSe().ChaveNFSe = "K1";
  Provedor().ConsultaNFSe();
  // An answer without any note is an error of its own, X203, and the only one in the list.
  ASSERT_EQ(Consulta.Erros.Count(), 1u);
  EXPECT_EQ(Consulta.Erros.PegaItem(0).Codigo, "X203");
}

// Needs neither the bench nor the service. The registry is declared before the object that points
// to it, so it is destroyed after it. The comparison with an empty list makes a failure print the
// problems found.
TEST(RegistroInfisc, PerfisPassamNaConferencia) {
  TRegistroProvedores Registro;
  RegistraInfisc(Registro);
  TVEZuNFSeX C(&Registro);
  EXPECT_EQ(ConfereRegistroProvedores(Registro, C, KV_ESQUEMAS_NFSE), std::vector<std::string>());
}

}  // namespace TesteInfisc
}  // namespace
