/*
 * Feeds ABRASF v2 XML to the provider's note reader and checks the fields it fills in. Small
 * builders assemble an RPS declaration, its service group and a returned NFS-e as plain strings,
 * and the fixture's Le hands such a string to the selected provider and gives back the kind of
 * document it recognised. The first test runs a table of documents, each with its expected kind
 * and its own check of the note. The second writes a filled note to XML, validates that against
 * the schema, reads it back and compares field by field. In both, Cidade has to select a provider
 * before Le is called.
 */
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "nfse/providers/ABRASF/NFSeW_ABRASFv2.h"
#include "platform/base/DataHora.h"
#include "tests/nfse/providers/ABRASF/ComponenteABRASF.h"

using namespace NFSe;

namespace {
namespace TesteLeitorABRASFv2 {

// Default namespace of the roots built here, and of the envelope put around the written RPS for
// the schema check.
const std::string NS = "http://www.abrasf.org.br/nfse.xsd";

// An RPS declaration around the given service and extra groups.
std::string Rps(const std::string& Servico, const std::string& Depois = "",
                const std::string& Antes = "") {
  // The outer Rps holds the declaration, which holds a second, inner Rps with the identification;
  // Nfse relies on this nesting when it cuts the declaration out. Antes lands before Competencia
  // and Depois between Prestador and OptanteSimplesNacional.
  return "<Rps xmlns=\"" + NS +
         "\"><InfDeclaracaoPrestacaoServico Id=\"Dec_1\"><Rps><IdentificacaoRps><Numero>1</Numero>"
         "<Serie>A</Serie><Tipo>1</Tipo></IdentificacaoRps><DataEmissao>2024-03-15</DataEmissao>"
         "<Status>1</Status></Rps>" +
         Antes + "<Competencia>2024-03-01</Competencia>" + Servico +
         "<Prestador><CpfCnpj><Cnpj>11222333000181</Cnpj></CpfCnpj></Prestador>" + Depois +
         "<OptanteSimplesNacional>2</OptanteSimplesNacional><IncentivoFiscal>2</IncentivoFiscal>"
         "</InfDeclaracaoPrestacaoServico></Rps>";
}

// Both arguments are inserted as raw XML, so they must already be escaped. Resto comes right after
// the Valores group, which is where the cases put IssRetido.
std::string Servico(const std::string& Valores, const std::string& Resto = "") {
  return "<Servico><Valores>" + Valores + "</Valores>" + Resto +
         "<ItemListaServico>01.01</ItemListaServico><Discriminacao>Serviço</Discriminacao>"
         "<CodigoMunicipio>3550308</CodigoMunicipio><ExigibilidadeISS>1</ExigibilidadeISS>"
         "</Servico>";
}

// A returned NFS-e: InfNfse with the given parts, the declaration of Rps
// (its root taken off), and the groups after "Nfse".
std::string Nfse(const std::string& Inf, const std::string& Declaracao,
                 const std::string& Depois = "") {
  // The start is the declaration's own opening tag, past the root. The end is searched from the
  // back, since the first closing Rps tag belongs to the inner Rps and would cut the declaration
  // short. Without the opening tag, substr throws std::out_of_range.
  const size_t Inicio = Declaracao.find("<InfDeclaracaoPrestacaoServico");
  const size_t Fim = Declaracao.rfind("</Rps>");
  // This root has no xmlns: alone it is read without a namespace, inside CompNfse it inherits that
  // one's. Depois falls outside Nfse as a sibling, so a text that uses it needs the CompNfse root
  // around it to be well formed.
  return "<Nfse versao=\"2.02\"><InfNfse Id=\"nf9\"><Numero>9</Numero><CodigoVerificacao>CV9"
         "</CodigoVerificacao><DataEmissao>2024-03-15T11:00:00</DataEmissao>" +
         Inf + "<DeclaracaoPrestacaoServico>" + Declaracao.substr(Inicio, Fim - Inicio) +
         "</DeclaracaoPrestacaoServico></InfNfse></Nfse>" + Depois;
}

class LeitorABRASFv2 : public ComponenteABRASF {
protected:
  // Tipo starts as txmlRPS, so a result of txmlNFSe shows that the reader set it. Lido is required
  // by the call and not looked at afterwards.
  TTipoXmlNFSe Le(const std::string& Xml, TNFSe& Nota) {
    std::string Lido;
    TTipoXmlNFSe Tipo = TTipoXmlNFSe::txmlRPS;
    C->ProvedorSelecionado().LeXmlNota(Xml, Nota, Lido, Tipo);
    return Tipo;
  }
};

TEST_F(LeitorABRASFv2, CasosDoLeitor) {
  // The plainest declaration: one amount and no IssRetido. It serves the cases about the groups
  // around it and the one about absent withholding.
  const std::string Simples = Rps(Servico("<ValorServicos>100.00</ValorServicos>"));
  // A row is a name for the trace, the document, the expected kind and a check of the note. Two
  // rows worth knowing: the link is cut out of running text, ends at the blank and has its
  // ampersand unescaped; and a net amount of 990 given by the note itself is kept, although 1000
  // less the withheld 80 would be 920.
  const struct {
    const char* Nome;
    std::string Xml;
    TTipoXmlNFSe Tipo;
    std::function<void(const TNFSe&)> Confere;
  } Casos[] = {
      {"raiz Nfse", Nfse("", Simples), TTipoXmlNFSe::txmlNFSe,
       [](const TNFSe& N) {
         // Numero occurs at two levels: 9 is the NFS-e's, 1 that of the RPS inside the
         // declaration. Each has to reach its own field.
         EXPECT_EQ(N.Numero, "9");
         EXPECT_EQ(N.CodigoVerificacao, "CV9");
         EXPECT_EQ(N.InfID.ID, "nf9");
         EXPECT_EQ(N.IdentificacaoRps.Numero, "1");
         // There is no cancellation group in this document, so the situation is normal.
         EXPECT_EQ(N.SituacaoNfse, TStatusNFSe::snNormal);
       }},
      {"raiz CompNfse", "<CompNfse xmlns=\"" + NS + "\">" + Nfse("", Simples) + "</CompNfse>",
       TTipoXmlNFSe::txmlNFSe,
       [](const TNFSe& N) {
         EXPECT_EQ(N.Numero, "9");
         // The inner Rps has a DataEmissao too, but without a time; 11:00:00 shows that the date
         // of InfNfse was the one kept.
         EXPECT_EQ(FormatDateTime("yyyy-mm-dd hh:nn:ss", N.DataEmissao), "2024-03-15 11:00:00");
       }},
      {"link de OutrasInformacoes",
       Nfse("<OutrasInformacoes>Veja https://nfse.cidade.gov.br/nota?n=9&amp;c=CV9 agora"
            "</OutrasInformacoes>",
            Simples),
       TTipoXmlNFSe::txmlNFSe,
       [](const TNFSe& N) { EXPECT_EQ(N.Link, "https://nfse.cidade.gov.br/nota?n=9&c=CV9"); }},
      {"ValoresNfse vence Valores",
       Nfse("<ValoresNfse><BaseCalculo>100.00</BaseCalculo><ValorIss>10.00</ValorIss>"
            "<ValorLiquidoNfse>90.00</ValorLiquidoNfse></ValoresNfse>",
            Rps(Servico("<ValorServicos>100.00</ValorServicos><ValorIss>12.00</ValorIss>"))),
       TTipoXmlNFSe::txmlNFSe,
       [](const TNFSe& N) {
         // The declaration says 12.00 and ValoresNfse says 10.00: the issued note's figure
         // replaces the declared one in the service as well. ValorServicos is not in ValoresNfse
         // and keeps the declared 100.
         EXPECT_DOUBLE_EQ(N.Servico.Valores.ValorIss, 10);
         EXPECT_DOUBLE_EQ(N.ValoresNfse.ValorIss, 10);
         EXPECT_DOUBLE_EQ(N.Servico.Valores.ValorServicos, 100);
       }},
      {"líquido da própria nota",
       Nfse("<ValoresNfse><BaseCalculo>1000.00</BaseCalculo><ValorIss>80.00</ValorIss>"
            "<ValorLiquidoNfse>990.00</ValorLiquidoNfse></ValoresNfse>",
            Rps(Servico("<ValorServicos>1000.00</ValorServicos><ValorIss>80.00</ValorIss>",
                        "<IssRetido>1</IssRetido>"))),
       TTipoXmlNFSe::txmlNFSe,
       [](const TNFSe& N) { EXPECT_DOUBLE_EQ(N.Servico.Valores.ValorLiquidoNfse, 990); }},
      {"sem retenção informada", Simples, TTipoXmlNFSe::txmlRPS,
       [](const TNFSe& N) {
         // With no IssRetido tag both fields hold their "Nenhum" value, so absence is not taken
         // for an answer, and nothing counts as withheld.
         EXPECT_EQ(N.Servico.ResponsavelRetencao, TnfseResponsavelRetencao::rtNenhum);
         EXPECT_EQ(N.Servico.Valores.IssRetido, TnfseSituacaoTributaria::stNenhum);
         EXPECT_DOUBLE_EQ(N.Servico.Valores.ValorIssRetido, 0);
       }},
      {"valores derivados",
       Rps(Servico("<ValorServicos>100.00</ValorServicos><ValorPis>1.00</ValorPis>"
                   "<DescontoIncondicionado>5.00</DescontoIncondicionado>",
                   "<IssRetido>2</IssRetido>")),
       TTipoXmlNFSe::txmlRPS,
       [](const TNFSe& N) {
         // None of these three is in the XML; the reader computes them. Net: 100 less 1 of PIS
         // less 5 of unconditional discount is 94. Total: 100 less the discount is 95, as a
         // retention does not lower it. Federal retentions: the PIS alone, 1.
         EXPECT_DOUBLE_EQ(N.Servico.Valores.ValorLiquidoNfse, 94);
         EXPECT_DOUBLE_EQ(N.Servico.Valores.ValorTotalNotaFiscal, 95);
         EXPECT_DOUBLE_EQ(N.Servico.Valores.RetencoesFederais, 1);
       }},
      {"endereço exterior do Brasil",
       Rps(Servico("<ValorServicos>1.00</ValorServicos>"),
           "<Tomador><RazaoSocial>T</RazaoSocial><Endereco><Endereco>Rua</Endereco><Uf>MG</Uf>"
           "</Endereco><EnderecoExterior><CodigoPais>1058</CodigoPais>"
           "<EnderecoCompletoExterior>Rua Longe</EnderecoCompletoExterior></EnderecoExterior>"
           "</Tomador>"),
       TTipoXmlNFSe::txmlRPS,
       [](const TNFSe& N) {
         // Code 1058 stands for Brazil, so the UF from Endereco stays. The street is still
         // replaced: "Rua" gives way to the full address of EnderecoExterior.
         EXPECT_EQ(N.Tomador.Endereco.UF, "MG");
         EXPECT_EQ(N.Tomador.Endereco.Endereco, "Rua Longe");
       }},
      {"endereço exterior da França",
       Rps(Servico("<ValorServicos>1.00</ValorServicos>"),
           "<TomadorServico><RazaoSocial>T</RazaoSocial><EnderecoExterior><CodigoPais>249"
           "</CodigoPais><EnderecoCompletoExterior>Rue</EnderecoCompletoExterior>"
           "</EnderecoExterior></TomadorServico>"),
       TTipoXmlNFSe::txmlRPS,
       [](const TNFSe& N) {
         // A country code other than 1058 gives the UF "EX", here with no Endereco group at all.
         // The row also shows that the group name TomadorServico is read like Tomador.
         EXPECT_EQ(N.Tomador.Endereco.UF, "EX");
         EXPECT_EQ(N.Tomador.Endereco.CodigoPais, 249);
       }},
      {"três serviços",
       Rps("", "",
           "<ListaServicos><Servico><Valores><ValorServicos>10.00</ValorServicos></Valores>"
           "<ItemListaServico>0101</ItemListaServico><Discriminacao>a</Discriminacao></Servico>"
           "<Servico><Valores><ValorServicos>20.00</ValorServicos></Valores><Discriminacao>b"
           "</Discriminacao></Servico><Servico><Valores><ValorServicos>30.00</ValorServicos>"
           "</Valores><Discriminacao>c</Discriminacao></Servico></ListaServicos>"),
       TTipoXmlNFSe::txmlRPS,
       [](const TNFSe& N) {
         // A fatal assertion, as the loop below asks for items 0 to 2 and must not run on a
         // shorter list.
         ASSERT_EQ(N.Servico.ItemServico.Count(), 3u);
         for (size_t I = 0; I < 3; ++I) {
           const TItemServicoCollectionItem& Item = N.Servico.ItemServico.PegaItem(I);
           // The XML gives no quantity, which reads as 1, so the item's total is its
           // ValorServicos: 10 for I = 0, 20 for 1 and 30 for 2.
           EXPECT_DOUBLE_EQ(Item.Quantidade, 1);
           EXPECT_DOUBLE_EQ(Item.ValorTotal, 10.0 * (I + 1));
         }
         // The document has 0101 without a dot; the reader brings the code to the dotted form.
         EXPECT_EQ(N.Servico.ItemServico.PegaItem(0).ItemListaServico, "01.01");
         // An item's Discriminacao ends up in Descricao.
         EXPECT_EQ(N.Servico.ItemServico.PegaItem(2).Descricao, "c");
       }},
      {"quebra em InformacoesComplementares",
       Rps(Servico("<ValorServicos>1.00</ValorServicos>"),
           "<InformacoesComplementares>a&lt;br&gt;b</InformacoesComplementares>"),
       TTipoXmlNFSe::txmlRPS,
       [](const TNFSe& N) { EXPECT_EQ(N.InformacoesComplementares, "a\r\nb"); }},
      {"total de tributos",
       Rps(Servico("<ValorServicos>100.00</ValorServicos><ValTotTributos>13.45</ValTotTributos>")),
       TTipoXmlNFSe::txmlRPS,
       [](const TNFSe& N) { EXPECT_DOUBLE_EQ(N.Servico.Valores.ValorTotalTributos, 13.45); }},
      {"total de tributos pelo nome longo",
       Rps(Servico(
           "<ValorServicos>100.00</ValorServicos><ValorTotTributos>3.10</ValorTotTributos>")),
       TTipoXmlNFSe::txmlRPS,
       [](const TNFSe& N) { EXPECT_DOUBLE_EQ(N.Servico.Valores.ValorTotalTributos, 3.1); }},
      {"cancelada",
       "<CompNfse xmlns=\"" + NS + "\">" +
           Nfse("", Simples,
                "<NfseCancelamento><Confirmacao><Pedido><InfPedidoCancelamento><IdentificacaoNfse>"
                "<Numero>9</Numero><CpfCnpj><Cnpj>11222333000181</Cnpj></CpfCnpj>"
                "<CodigoMunicipio>3550308</CodigoMunicipio></IdentificacaoNfse>"
                "<CodigoCancelamento>1</CodigoCancelamento></InfPedidoCancelamento></Pedido>"
                "<DataHora>2024-04-01T08:00:00</DataHora></Confirmacao></NfseCancelamento>") +
           "</CompNfse>",
       TTipoXmlNFSe::txmlNFSe,
       [](const TNFSe& N) {
         // The confirmed cancellation stands beside Nfse, not inside it, and still has to change
         // the situation of the note.
         EXPECT_EQ(N.SituacaoNfse, TStatusNFSe::snCancelado);
         EXPECT_EQ(N.NfseCancelamento.Pedido.IdentificacaoNfse.Cnpj, "11222333000181");
         EXPECT_EQ(N.NfseCancelamento.Pedido.CodigoCancelamento, "1");
         // A positive date shows that the DataHora of the confirmation was parsed.
         EXPECT_GT(N.NfseCancelamento.DataHora, 0);
       }},
      {"substituída",
       "<CompNfse xmlns=\"" + NS + "\">" +
           Nfse("", Simples,
                "<NfseSubstituicao><SubstituicaoNfse><NfseSubstituidora>12</NfseSubstituidora>"
                "</SubstituicaoNfse></NfseSubstituicao>") +
           "</CompNfse>",
       TTipoXmlNFSe::txmlNFSe,
       [](const TNFSe& N) {
         // Being replaced by note 12 is recorded in NfseSubstituidora only; without a cancellation
         // group the situation remains normal.
         EXPECT_EQ(N.NfseSubstituidora, "12");
         EXPECT_EQ(N.SituacaoNfse, TStatusNFSe::snNormal);
       }},
  };
  // Selects the provider that Le uses, so it precedes the loop. With the break set to ";", the
  // case on InformacoesComplementares expects the br tag between a and b to come out as CR LF.
  Cidade(CidadeA202).PegaConfigGeral().QuebradeLinha = ";";
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Nome);
    // A new note for each row, so that nothing read from one document can satisfy the check of the
    // next.
    TNFSe Nota;
    EXPECT_EQ(Le(Caso.Xml, Nota), Caso.Tipo);
    // Calling an empty std::function throws std::bad_function_call; the test lets a row go without
    // a check.
    if (Caso.Confere) Caso.Confere(Nota);
  }
}

// What the writer puts out, the reader must bring back. A field added to one side can be covered
// by setting it before RpsDe and comparing it after Le.
TEST_F(LeitorABRASFv2, IdaEVolta) {
  // With accents removed on writing, an accented text would come back changed and not equal the
  // original.
  C->Configuracoes().Geral().RetirarAcentos = false;
  Cidade(CidadeA203);
  TNFSe Escrita;
  // Fills the base data; the checks further down that name values not set here, such as RPS 123 or
  // "Rua das Flores", refer to it. The assignments that follow come after it so that they win.
  PreencheNota(Escrita);
  TValores& V = Escrita.Servico.Valores;
  V.ValorDeducoes = 2;
  // The retentions all differ (1.1, 2.2, 3.3, 4.4, 5.5 and 0.5), so a value read from a
  // neighbouring tag shows up in the comparison.
  V.ValorPis = 1.1;
  V.ValorCofins = 2.2;
  V.ValorInss = 3.3;
  V.ValorIr = 4.4;
  V.ValorCsll = 5.5;
  V.OutrasRetencoes = 0.5;
  V.ValorIss = 5;
  V.Aliquota = 5;
  V.DescontoCondicionado = 1;
  V.DescontoIncondicionado = 2;
  V.ValorTotalTributos = 9.99;
  V.IssRetido = TnfseSituacaoTributaria::stRetencao;
  Escrita.Servico.ResponsavelRetencao = TnfseResponsavelRetencao::rtTomador;
  Escrita.Servico.CodigoCnae = "620150";
  Escrita.Servico.CodigoTributacaoMunicipio = "0101";
  Escrita.Servico.MunicipioIncidencia = 3550308;
  Escrita.Servico.NumeroProcesso = "PROC1";
  Escrita.RegimeEspecialTributacao = TnfseRegimeEspecialTributacao::retMicroempresaMunicipal;
  Escrita.OptanteSimplesNacional = TnfseSimNao::snSim;
  Escrita.Tomador.IdentificacaoTomador.InscricaoMunicipal = "998";
  Escrita.Tomador.Endereco.Complemento = "Sala 2";
  Escrita.Tomador.Contato.Telefone = "1133334444";
  Escrita.Tomador.Contato.Email = "a@b.com";
  Escrita.Intermediario.RazaoSocial = "Intermediador";
  Escrita.Intermediario.Identificacao.CpfCnpj = "11222333000181";
  Escrita.Intermediario.Identificacao.InscricaoMunicipal = "77";
  Escrita.Intermediario.CodigoMunicipio = "3304557";
  Escrita.ConstrucaoCivil.CodigoObra = "OB1";
  Escrita.ConstrucaoCivil.Art = "ART1";
  Escrita.RpsSubstituido.Numero = "100";
  Escrita.RpsSubstituido.Serie = "B";
  const std::string Xml = RpsDe(Escrita);
  // The schema is checked with GerarNfseEnvio as the root, so the RPS is wrapped in it. Everything
  // before the first Rps tag is dropped, because an XML declaration may not stand inside an
  // element. An empty error text means a valid document; on failure the XML is printed and the
  // test goes on to read it.
  EXPECT_EQ(ErrosDeEsquema("<GerarNfseEnvio xmlns=\"" + NS + "\">" +
                               Xml.substr(Xml.find("<Rps")) + "</GerarNfseEnvio>",
                           TVersaoNFSe::ve203),
            "")
      << Xml;

  TNFSe Lida;
  // Fatal: the comparisons below mean nothing unless the text was recognised as an RPS.
  ASSERT_EQ(Le(Xml, Lida), TTipoXmlNFSe::txmlRPS);
  EXPECT_EQ(Lida.IdentificacaoRps.Numero, "123");
  EXPECT_EQ(Lida.IdentificacaoRps.Serie, "A");
  EXPECT_EQ(Lida.IdentificacaoRps.Tipo, Escrita.IdentificacaoRps.Tipo);
  EXPECT_EQ(Lida.DataEmissaoRps, EncodeDate(2024, 3, 15));
  EXPECT_EQ(Lida.Competencia, Escrita.Competencia);
  EXPECT_EQ(Lida.StatusRps, Escrita.StatusRps);
  EXPECT_EQ(Lida.RpsSubstituido.Numero, "100");
  EXPECT_EQ(Lida.RpsSubstituido.Serie, "B");
  const TValores& L = Lida.Servico.Valores;
  // Each tuple is a name for the trace, the value read and the value written. The braced list
  // needs every tuple to deduce the same type, so an amount of another type has to be converted
  // first.
  for (const auto& [Nome, A, B] :
       {std::tuple{"ValorServicos", L.ValorServicos, V.ValorServicos},
        std::tuple{"ValorDeducoes", L.ValorDeducoes, V.ValorDeducoes},
        std::tuple{"ValorPis", L.ValorPis, V.ValorPis},
        std::tuple{"ValorCofins", L.ValorCofins, V.ValorCofins},
        std::tuple{"ValorInss", L.ValorInss, V.ValorInss},
        std::tuple{"ValorIr", L.ValorIr, V.ValorIr},
        std::tuple{"ValorCsll", L.ValorCsll, V.ValorCsll},
        std::tuple{"OutrasRetencoes", L.OutrasRetencoes, V.OutrasRetencoes},
        std::tuple{"ValorIss", L.ValorIss, V.ValorIss},
        std::tuple{"Aliquota", L.Aliquota, V.Aliquota},
        std::tuple{"DescontoCondicionado", L.DescontoCondicionado, V.DescontoCondicionado},
        std::tuple{"DescontoIncondicionado", L.DescontoIncondicionado, V.DescontoIncondicionado}}) {
    SCOPED_TRACE(Nome);
    // Tolerates a difference in the last binary digits, as the amounts went through decimal text.
    EXPECT_DOUBLE_EQ(A, B);
  }
  EXPECT_EQ(L.IssRetido, V.IssRetido);
  const TDadosServico& S = Lida.Servico;
  EXPECT_EQ(S.ResponsavelRetencao, Escrita.Servico.ResponsavelRetencao);
  EXPECT_EQ(S.ItemListaServico, "01.01");
  EXPECT_EQ(S.CodigoCnae, "620150");
  // Unlike ItemListaServico, this code gets no dot: 0101 stays as written.
  EXPECT_EQ(S.CodigoTributacaoMunicipio, "0101");
  EXPECT_EQ(S.Discriminacao, Escrita.Servico.Discriminacao);
  EXPECT_EQ(S.CodigoMunicipio, "3550308");
  EXPECT_EQ(S.ExigibilidadeISS, Escrita.Servico.ExigibilidadeISS);
  // A number here, while CodigoMunicipio of the service above is text, though both hold 3550308.
  EXPECT_EQ(S.MunicipioIncidencia, 3550308);
  EXPECT_EQ(S.NumeroProcesso, "PROC1");
  EXPECT_EQ(Lida.Prestador.IdentificacaoPrestador.CpfCnpj, "11222333000181");
  EXPECT_EQ(Lida.Prestador.IdentificacaoPrestador.InscricaoMunicipal, "12345");
  const TDadosTomador& T = Lida.Tomador;
  // A CPF of 11 digits; the provider's CNPJ of 14 is read into a field of the same name.
  EXPECT_EQ(T.IdentificacaoTomador.CpfCnpj, "12345678909");
  EXPECT_EQ(T.IdentificacaoTomador.InscricaoMunicipal, "998");
  EXPECT_EQ(T.RazaoSocial, "Cliente Exemplo");
  EXPECT_EQ(T.Endereco.Endereco, "Rua das Flores");
  EXPECT_EQ(T.Endereco.Numero, "10");
  EXPECT_EQ(T.Endereco.Complemento, "Sala 2");
  EXPECT_EQ(T.Endereco.Bairro, "Centro");
  EXPECT_EQ(T.Endereco.CodigoMunicipio, "3550308");
  EXPECT_EQ(T.Endereco.UF, "SP");
  // Kept as text, so the leading zero survives.
  EXPECT_EQ(T.Endereco.CEP, "01001000");
  EXPECT_EQ(T.Contato.Telefone, "1133334444");
  EXPECT_EQ(T.Contato.Email, "a@b.com");
  EXPECT_EQ(Lida.Intermediario.RazaoSocial, "Intermediador");
  EXPECT_EQ(Lida.Intermediario.Identificacao.CpfCnpj, "11222333000181");
  EXPECT_EQ(Lida.Intermediario.Identificacao.InscricaoMunicipal, "77");
  EXPECT_EQ(Lida.Intermediario.CodigoMunicipio, "3304557");
  EXPECT_EQ(Lida.ConstrucaoCivil.CodigoObra, "OB1");
  EXPECT_EQ(Lida.ConstrucaoCivil.Art, "ART1");
  EXPECT_EQ(Lida.RegimeEspecialTributacao, Escrita.RegimeEspecialTributacao);
  EXPECT_EQ(Lida.OptanteSimplesNacional, TnfseSimNao::snSim);
  // Not set in this test: whatever the written note holds must come back.
  EXPECT_EQ(Lida.IncentivadorCultural, Escrita.IncentivadorCultural);
}

}  // namespace TesteLeitorABRASFv2
}  // namespace
