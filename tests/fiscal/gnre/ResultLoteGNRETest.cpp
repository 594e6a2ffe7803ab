/*
 * Checks that one reader, TTResultLote_GNRE, fills the same Guias and Rejeicoes from both shapes
 * of a lot result: positional lines held as text in the resultado element, and guia elements. The
 * positional samples are put together from the line builders, the XML one is fixed. Between them
 * the tests pin down how the shapes differ in padding and in the source of sequence numbers, and
 * what remains when a line cannot be read.
 */
#include <gtest/gtest.h>

#include "fiscal/gnre/ResultLoteGNRE.h"
#include "tests/fiscal/gnre/EsquemaGNRE.h"
#include "tests/fiscal/gnre/LinhasGNRE.h"

namespace {

// Written without prefixes, while ResultadoXml has them, so the reader is tried with both. The
// lines are escaped because the issuer name of LinhaGuia contains an ampersand.
std::string ResultadoTexto(const std::string& Linhas) {
  return "<TResultLote_GNRE xmlns=\"http://www.gnre.pe.gov.br\"><ambiente>2</ambiente>"
         "<numeroRecibo>1234567890</numeroRecibo><situacaoProcess><codigo>402</codigo>"
         "<descricao>Lote processado</descricao></situacaoProcess><resultado>" +
         EscapaLinhas(Linhas) + "</resultado></TResultLote_GNRE>";
}

// With ns1: prefixes, as the portal answers.
std::string ResultadoXml() {
  // The accepted guide. Its four amounts all differ, so a mix-up between the tipo codes would
  // show, and they add up to the total: 150.00 + 3.10 + 4.10 + 5.10 = 162.30.
  const std::string Guia1 =
      "<ns1:guia versao=\"2.00\"><ns1:situacaoGuia>0</ns1:situacaoGuia>"
      "<ns1:ufFavorecida>PE</ns1:ufFavorecida><ns1:tipoGnre>0</ns1:tipoGnre>"
      "<ns1:contribuinteEmitente><ns1:identificacao><ns1:CNPJ>12345678000195</ns1:CNPJ>"
      "</ns1:identificacao><ns1:razaoSocial>EMPRESA DE TESTE LTDA</ns1:razaoSocial>"
      "<ns1:municipio>11606</ns1:municipio><ns1:uf>PE</ns1:uf></ns1:contribuinteEmitente>"
      "<ns1:itensGNRE><ns1:item><ns1:receita>100099</ns1:receita>"
      "<ns1:documentoOrigem tipo=\"10\">1234</ns1:documentoOrigem>"
      "<ns1:dataVencimento>2024-06-10</ns1:dataVencimento>"
      "<ns1:valor tipo=\"11\">150.00</ns1:valor><ns1:valor tipo=\"31\">3.10</ns1:valor>"
      "<ns1:valor tipo=\"41\">4.10</ns1:valor><ns1:valor tipo=\"51\">5.10</ns1:valor>"
      "<ns1:contribuinteDestinatario><ns1:identificacao><ns1:CPF>52998224725</ns1:CPF>"
      "</ns1:identificacao></ns1:contribuinteDestinatario></ns1:item></ns1:itensGNRE>"
      "<ns1:valorGNRE>162.30</ns1:valorGNRE><ns1:identificadorGuia>4321</ns1:identificadorGuia>"
      "<ns1:dataLimitePagamento>2024-06-10</ns1:dataLimitePagamento>"
      "<ns1:informacoesComplementares><ns1:informacao>Nota 1234</ns1:informacao>"
      "</ns1:informacoesComplementares><ns1:nossoNumero>0000000001234567</ns1:nossoNumero>"
      "<ns1:linhaDigitavel>" +
      std::string(48, '8') +
      "</ns1:linhaDigitavel>"
      "<ns1:codigoBarras>" +
      std::string(44, '8') + "</ns1:codigoBarras></ns1:guia>";
  // The refused guide: situation 1, no issuer, no tipo 11 amount and one reason. Neither the guide
  // nor the reason carries a sequence number.
  const std::string Guia2 =
      "<ns1:guia versao=\"2.00\"><ns1:situacaoGuia>1</ns1:situacaoGuia>"
      "<ns1:ufFavorecida>SP</ns1:ufFavorecida><ns1:tipoGnre>0</ns1:tipoGnre>"
      "<ns1:itensGNRE><ns1:item><ns1:receita>100102</ns1:receita>"
      "<ns1:valor tipo=\"21\">80.00</ns1:valor></ns1:item></ns1:itensGNRE>"
      "<ns1:valorGNRE>80.00</ns1:valorGNRE><ns1:motivosRejeicao><ns1:motivo><ns1:codigo>204</"
      "ns1:codigo>"
      "<ns1:descricao>Receita não habilitada</ns1:descricao><ns1:campo>receita</ns1:campo>"
      "</ns1:motivo></ns1:motivosRejeicao></ns1:guia>";
  // The order matters: the tests expect Guia1 to become number 1 and Guia2 number 2.
  return "<ns1:TResultLote_GNRE xmlns:ns1=\"http://www.gnre.pe.gov.br\"><ns1:ambiente>2"
         "</ns1:ambiente><ns1:numeroRecibo>1234567890</ns1:numeroRecibo><ns1:situacaoProcess>"
         "<ns1:codigo>402</ns1:codigo><ns1:descricao>Lote processado</ns1:descricao>"
         "</ns1:situacaoProcess><ns1:resultado>" +
         Guia1 + Guia2 + "</ns1:resultado></ns1:TResultLote_GNRE>";
}

}  // namespace

TEST(ResultLoteGNRE, TextoPosicional) {
  // One header, two guides and a rejection that points to guide 2, separated by CR LF; the next
  // test uses a bare LF. LinhaGuia returns the line object, so a single field can be overwritten
  // by another Poe before Texto is called.
  const std::string Texto =
      ResultadoTexto(LinhaCabecalho('0') + "\r\n" + LinhaGuia(1, '0').Texto() + "\r\n" +
                     LinhaGuia(2, '1', '2').Poe(919, "000002147483648").Texto() + "\r\n" +
                     LinhaRejeicao(2, "c02_receita", "204", "Receita não habilitada"));
  EXPECT_EQ(ValidaGNRE(Texto, "lote_gnre_result_v1.00.xsd"), "");

  TTResultLote_GNRE R;
  R.Leitor.Arquivo = Texto;
  ASSERT_TRUE(R.LeXml());
  EXPECT_EQ(R.ambiente, taHomologacao);
  EXPECT_EQ(R.numeroRecibo, "1234567890");
  EXPECT_EQ(R.codigo, 402);
  EXPECT_EQ(R.descricao, "Lote processado");
  // The header type 02 is read as a number, whereas NumeroCabecalho stays text and keeps its
  // leading zeros.
  EXPECT_EQ(R.InfoCabec.TipoIdCabecalho, 2);
  EXPECT_EQ(R.InfoCabec.IdCabecalho, "12345678000195");
  EXPECT_EQ(R.InfoCabec.NumeroCabecalho, "0000012345");
  EXPECT_EQ(R.InfoCabec.SituacaoCabecalho, 0);
  // Header and rejection lines do not count as guides.
  ASSERT_EQ(R.Guias.Quantidade(), 2u);
  const TGuiaCollectionItem& G = R.Guias.LeItem(0);
  EXPECT_FALSE(G.OrigemXml);
  EXPECT_EQ(G.Identificador, 1);
  EXPECT_EQ(G.SequencialGuia, 1);
  EXPECT_EQ(G.SituacaoGuia, "0");
  EXPECT_EQ(G.CodReceita, 100099);
  EXPECT_EQ(G.TipoDocEmitente, 2);
  // The document field is 16 characters wide; the two blanks before the CNPJ, and the five before
  // the CPF of the recipient, are removed.
  EXPECT_EQ(G.DocEmitente, "12345678000195");
  EXPECT_EQ(G.RazaoSocialEmitente, "JOÃO & FILHOS LTDA");
  // Positions count characters, not bytes. The Ã of the issuer name takes two bytes in UTF-8, so a
  // reader cutting by bytes would shift this field and those after it.
  EXPECT_EQ(G.MunicipioEmitente, "RECIFE");
  EXPECT_EQ(G.TipoDocDestinatario, 1);
  EXPECT_EQ(G.DocDestinatario, "52998224725");
  EXPECT_EQ(G.MunicipioDestinatario, "SÃO PAULO");
  EXPECT_EQ(G.Produto, "Peças para veículos");
  EXPECT_EQ(G.NumDocOrigem, "000000000000001234");
  // Dates of the positional layout stay as the eight digits of the line, and a date of zeros is
  // not turned into an empty one.
  EXPECT_EQ(G.DataVencimento, "10062024");
  EXPECT_EQ(G.DataLimitePagamento, "00000000");
  EXPECT_EQ(G.MesAnoReferencia, "052024");
  EXPECT_EQ(G.Parcela, 1);
  // Amounts are 15 digits in cents: 000000000015000 becomes 150.00 and 000000000000250 becomes
  // 2.50.
  EXPECT_EQ(G.ValorPrincipal, Currency::DeTexto("150.00"));
  EXPECT_EQ(G.AtualizacaoMonetaria, Currency::DeTexto("1.00"));
  EXPECT_EQ(G.Juros, Currency::DeTexto("2.50"));
  EXPECT_EQ(G.Multa, Currency::DeTexto("10.00"));
  EXPECT_EQ(G.RepresentacaoNumerica, std::string(48, '1'));
  EXPECT_EQ(G.CodigoBarras, std::string(44, '1'));
  EXPECT_EQ(G.NumeroControle, "0000000001234567");
  EXPECT_EQ(G.IdentificadorGuia, "0000004321");
  EXPECT_EQ(G.Complemento1099, "Complemento");
  // The guide keeps its whole source line, trailing blanks included but without the line break.
  EXPECT_EQ(G.LinhaTexto, LinhaGuia(1, '0').Texto());
  // Cents above the 32-bit range still read.
  EXPECT_EQ(R.Guias.LeItem(1).ValorPrincipal, Currency::DeTexto("21474836.48"));
  ASSERT_EQ(R.Rejeicoes.Quantidade(), 1u);
  const TRejeicaoGuiaCollectionItem& Rej = R.Rejeicoes.LeItem(0);
  EXPECT_EQ(Rej.SequencialGuia, 2);
  // The field name is not trimmed: it fills positions 6 to 35, so the 11 letters are followed by
  // 19 blanks. Code comparing names has to allow for that.
  EXPECT_EQ(Rej.NomeCampo, "c02_receita" + std::string(19, ' '));
  EXPECT_EQ(Rej.CodigoMotivo, 204);
  // The answer's text is read trimmed, so the last line loses its trailing blanks.
  EXPECT_EQ(Rej.DescricaoMotivo, "Receita não habilitada");
}

TEST(ResultLoteGNRE, LetraEmCampoInteiroEncerraALeitura) {
  TTResultLote_GNRE R;
  // The letter sits in the revenue code of the second line. Reading stops there: LeXml returns
  // false, guide 1 stays in the list and the sound third line is not reached. A caller therefore
  // has to look at the result, as a filled list alone does not mean a complete one.
  R.Leitor.Arquivo =
      ResultadoTexto(LinhaGuia(1, '0').Texto() + "\n" + LinhaGuia(2, '0').Poe(9, "10A099").Texto() +
                     "\n" + LinhaGuia(3, '0').Texto());
  EXPECT_FALSE(R.LeXml());
  EXPECT_EQ(R.Guias.Quantidade(), 1u);

  TTResultLote_GNRE Vazio;
  // A resultado without lines is a valid answer and reads as success; a foreign root element does
  // not.
  Vazio.Leitor.Arquivo = ResultadoTexto("");
  EXPECT_TRUE(Vazio.LeXml());
  TTResultLote_GNRE SemRaiz;
  SemRaiz.Leitor.Arquivo = "<outro/>";
  EXPECT_FALSE(SemRaiz.LeXml());
}

TEST(ResultLoteGNRE, GuiasXml) {
  EXPECT_EQ(ValidaGNRE(ResultadoXml(), "lote_gnre_result_v2.00.xsd"), "");

  TTResultLote_GNRE R;
  R.Leitor.Arquivo = ResultadoXml();
  ASSERT_TRUE(R.LeXml());
  EXPECT_EQ(R.codigo, 402);
  ASSERT_EQ(R.Guias.Quantidade(), 2u);
  const TGuiaCollectionItem& G = R.Guias.LeItem(0);
  EXPECT_TRUE(G.OrigemXml);
  // The XML has no such number; it follows from the place of the guide in the answer.
  EXPECT_EQ(G.SequencialGuia, 1);
  EXPECT_EQ(G.SituacaoGuia, "0");
  EXPECT_EQ(G.UFFavorecida, "PE");
  EXPECT_EQ(G.DocEmitente, "12345678000195");
  // The type comes from the element name: CNPJ gives 2 and CPF gives 1, the same codes that the
  // positional line carries.
  EXPECT_EQ(G.TipoDocEmitente, 2);
  EXPECT_EQ(G.DocDestinatario, "52998224725");
  EXPECT_EQ(G.TipoDocDestinatario, 1);
  EXPECT_EQ(G.CodReceita, 100099);
  EXPECT_EQ(G.NumDocOrigem, "1234");
  // The tipo attribute picks the field: 11 principal, 31 Multa, 41 Juros, 51 AtualizacaoMonetaria.
  EXPECT_EQ(G.ValorPrincipal, Currency::DeTexto("150.00"));
  EXPECT_EQ(G.Multa, Currency::DeTexto("3.10"));
  EXPECT_EQ(G.Juros, Currency::DeTexto("4.10"));
  EXPECT_EQ(G.AtualizacaoMonetaria, Currency::DeTexto("5.10"));
  // Filled from nossoNumero.
  EXPECT_EQ(G.NumeroControle, "0000000001234567");
  // Taken as written, without the zero padding of the positional layout.
  EXPECT_EQ(G.IdentificadorGuia, "4321");
  EXPECT_EQ(G.InfoComplementares, "Nota 1234");
  EXPECT_EQ(G.RepresentacaoNumerica, std::string(48, '8'));
  // The stored guide can stand alone: it gets an XML declaration and the default namespace, and
  // the ns1: prefixes are gone.
  EXPECT_TRUE(
      G.XmlGuia.starts_with("<?xml version=\"1.0\" encoding=\"UTF-8\"?><guia versao=\"2.00\" "
                            "xmlns=\"http://www.gnre.pe.gov.br\"><guia versao=\"2.00\">"))
      << G.XmlGuia;
  EXPECT_EQ(R.Guias.LeItem(1).ValorTotal, Currency::DeTexto("80.00"));
  ASSERT_EQ(R.Rejeicoes.Quantidade(), 1u);
  // The reason itself names no guide, so 2 is the number of the guide that contains it.
  EXPECT_EQ(R.Rejeicoes.LeItem(0).SequencialGuia, 2);
  EXPECT_EQ(R.Rejeicoes.LeItem(0).CodigoMotivo, 204);
  // No padding here, unlike the 30 characters of the positional line.
  EXPECT_EQ(R.Rejeicoes.LeItem(0).NomeCampo, "receita");
  EXPECT_EQ(R.Rejeicoes.LeItem(0).DescricaoMotivo, "Receita não habilitada");
}
