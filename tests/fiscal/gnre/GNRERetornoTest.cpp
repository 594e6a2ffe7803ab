/*
 * Loads guide return files into the component's GuiasRetorno list and checks the fields read from
 * them. Two forms go through the same CarregaArquivoRetorno: the positional text file in
 * Windows-1252 and the guide XML in UTF-8. Each test builds its content, Carrega writes it to the
 * test's folder and loads it, and Guia reads an entry back. The list belongs to the component, so
 * a test that loads several files has to clear it in between.
 */
#include <gtest/gtest.h>

#include "fiscal/gnre/GNRERetorno.h"
#include "platform/base/Codificacao.h"
#include "tests/fiscal/gnre/AmbienteGNRE.h"
#include "tests/fiscal/gnre/LinhasGNRE.h"

namespace {

// Adds loading and reading to the shared environment, which gives each test a new component and a
// new folder.
class GNRERetorno : public AmbienteGNRE {
protected:
  // The file written in Windows-1252, as the lot result saves it.
  bool Carrega(const std::string& Texto, bool Utf8 = false) {
    const fs::path Arquivo = FPasta / "retorno-guia.txt";
    // The literals here are UTF-8, so the positional form is converted before it is saved; Utf8
    // leaves the bytes alone for XML that declares that encoding.
    GravaArquivo(Arquivo, Utf8 ? Texto : Utf8ParaWindows1252(Texto));
    return GNRE->GuiasRetorno().CarregaArquivoRetorno(Arquivo.string());
  }
  // Reads from the component's own list, so take the values before Limpa. Check Quantidade first
  // when the load may have added nothing.
  const TGNRERetorno& Guia(size_t Indice) { return GNRE->GuiasRetorno().PegaItem(Indice).GNRE(); }
};

// A guide inside an outer guide element, with Itens placed in itensGNRE. The totals outside the
// items are fixed, so valorGNRE stays 80.00 whatever the items add up to.
std::string GuiaXml(const std::string& Itens) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><guia versao=\"2.00\" "
         "xmlns=\"http://www.gnre.pe.gov.br\"><guia versao=\"2.00\"><situacaoGuia>0</situacaoGuia>"
         "<ufFavorecida>SP</ufFavorecida><tipoGnre>0</tipoGnre><contribuinteEmitente>"
         "<identificacao><CNPJ>12345678000195</CNPJ></identificacao>"
         "<razaoSocial>JOÃO &amp; FILHOS LTDA</razaoSocial><endereco>RUA DAS FLORES, 100</endereco>"
         "<municipio>11606</municipio><uf>PE</uf><cep>50010000</cep></contribuinteEmitente>"
         "<itensGNRE>" +
         Itens +
         "</itensGNRE><valorGNRE>80.00</valorGNRE>"
         "<identificadorGuia>0004321</identificadorGuia>"
         "<dataLimitePagamento>2024-06-10</dataLimitePagamento><informacoesComplementares>"
         "<informacao>Linha 1</informacao><informacao>Linha 2</informacao>"
         "</informacoesComplementares><nossoNumero>0000000001234567</nossoNumero>"
         "<linhaDigitavel>" +
         std::string(48, '8') + "</linhaDigitavel><codigoBarras>" + std::string(44, '8') +
         "</codigoBarras></guia></guia>";
}

}  // namespace

// The lines of one positional file fill a single entry, and the later guide line wins: sequence 2
// and its 48-digit line remain. The amount has two implied decimals, so 000000000020000 is 200.00.
// The rejection line adds no entry.
TEST_F(GNRERetorno, ArquivoPosicionalDescreveUmaGuia) {
  ASSERT_TRUE(Carrega(LinhaCabecalho('9') + "\r\n" + LinhaGuia(1, '0', '1').Texto() + "\r\n" +
                      LinhaGuia(2, '0', '2').Poe(919, "000000000020000").Texto() + "\r\n" +
                      LinhaRejeicao(2, "c02_receita", "204", "Recusada")));
  ASSERT_EQ(GNRE->GuiasRetorno().Quantidade(), 1u);
  const TGNRERetorno& G = Guia(0);
  EXPECT_EQ(G.InfoCabec.SituacaoCabecalho, 9);
  EXPECT_EQ(G.SequencialGuia, 2);
  EXPECT_EQ(G.RepresentacaoNumerica, std::string(48, '2'));
  EXPECT_EQ(G.ValorPrincipal, Currency::DeTexto("200.00"));
  EXPECT_EQ(G.RazaoSocialEmitente, "JOÃO & FILHOS LTDA");
  EXPECT_EQ(G.NomeMunicipioEmitente, "RECIFE");
  EXPECT_EQ(G.NomeMunicipioDestinatario, "SÃO PAULO");
}

// The document sits at the right of a 16-character field and its type decides how much is taken:
// 11 characters for type 1, 14 for type 2, all 16 for type 3, nothing for another type. From
// 9999052998224725, type 1 takes 52998224725.
TEST_F(GNRERetorno, DocumentosCortadosPeloTipo) {
  const struct {
    const char *Tipo, *Bloco, *Esperado;
  } Linhas[] = {
      {"1", "99999052998224725", "52998224725"},
      {"2", "  12345678000195", "12345678000195"},
      {"3", "0000123456789012", "0000123456789012"},
      {"4", "0000123456789012", ""},
  };
  for (const auto& L : Linhas) {
    SCOPED_TRACE(L.Tipo);
    // Without this Guia(0) could still be the entry of the previous row.
    GNRE->GuiasRetorno().Limpa();
    // Keeps the last 16 characters, the width of the field, so a longer literal cannot run into
    // the next one. The same block serves for issuer and recipient.
    const std::string Bloco = std::string(L.Bloco).substr(std::string(L.Bloco).size() - 16);
    ASSERT_TRUE(Carrega(
        LinhaGuia(1, '0').Poe(15, L.Tipo).Poe(16, Bloco).Poe(223, L.Tipo).Poe(224, Bloco).Texto()));
    EXPECT_EQ(Guia(0).DocEmitente, L.Esperado);
    EXPECT_EQ(Guia(0).DocDestinatario, L.Esperado);
  }
}

// A file with neither header nor guide line returns false but leaves one entry with default
// values, so the count alone does not show success. A letter inside a numeric field is another
// kind of failure and throws EConvertError.
TEST_F(GNRERetorno, ArquivoSemCabecalhoNemGuia) {
  EXPECT_FALSE(Carrega(LinhaRejeicao(1, "c02_receita", "204", "Recusada") + "\r\nqualquer"));
  ASSERT_EQ(GNRE->GuiasRetorno().Quantidade(), 1u);
  EXPECT_EQ(Guia(0).CodReceita, 0);
  EXPECT_THROW(Carrega(LinhaGuia(1, '0').Poe(9, "10A099").Texto()), EConvertError);
}

// A guide file that declares an entity is refused before it is read.
TEST_F(GNRERetorno, GuiaXmlQueDeclaraEntidadeRecusada) {
  // The prologue must come first in XML, so the DOCTYPE goes right after its closing "?>". The
  // entity's value is written without the tilde, so the next search finds the company name and not
  // the declaration.
  std::string Texto = GuiaXml("<item><receita>100099</receita></item>");
  Texto.insert(Texto.find("?>") + 2, "<!DOCTYPE guia [<!ENTITY e \"JOAO\">]>");
  Texto.replace(Texto.find("JOÃO"), std::string("JOÃO").size(), "&e;");
  std::string Erro;
  try {
    Carrega(Texto, true);
  } catch (const std::exception& E) {
    Erro = E.what();
  }
  // Erro stays empty if the load does not throw, which fails here. The refusal also has to leave
  // the list without a partly filled entry.
  EXPECT_EQ(Erro, "XML inválido: o documento declara entidades, que não são aceitas.");
  EXPECT_EQ(GNRE->GuiasRetorno().Quantidade(), 0u);
}

// The XML carries only municipality codes; the names come from the list in the folder given by
// PathArquivoMunicipios, so that path is set before the load.
TEST_F(GNRERetorno, GuiaXmlComNomesDoIbge) {
  const fs::path Cache = FPasta / "ibge";
  fs::create_directories(Cache);
  fs::copy_file(fs::path(KV_PASTA_FIXTURES) / "fiscal/core/VEZuIBGE.txt",
                Cache / "VEZuIBGE.txt");
  GNRE->GuiasRetorno().PathArquivoMunicipios = Cache.string();
  const std::string Itens =
      "<item><receita>100099</receita>"
      "<documentoOrigem tipo=\"24\">35240612345678000195550010000012341000012345</documentoOrigem>"
      "<produto>20</produto><referencia><periodo>0</periodo><mes>05</mes><ano>2024</ano>"
      "</referencia><dataVencimento>2024-06-10</dataVencimento><valor tipo=\"21\">80.00</valor>"
      "<valor tipo=\"41\">4.10</valor><contribuinteDestinatario><identificacao>"
      "<CPF>52998224725</CPF></identificacao><municipio>50308</municipio>"
      "</contribuinteDestinatario><camposExtras><campoExtra><codigo>7</codigo>"
      "<valor>Pedido 77</valor></campoExtra><campoExtra><codigo>8</codigo>"
      "<valor>Linha 1</valor></campoExtra></camposExtras></item>";
  ASSERT_TRUE(Carrega(GuiaXml(Itens), true));
  ASSERT_EQ(GNRE->GuiasRetorno().Quantidade(), 1u);
  const TGNRERetorno& G = Guia(0);
  EXPECT_EQ(G.SituacaoGuia, "0");
  EXPECT_EQ(G.UFFavorecida, "SP");
  EXPECT_EQ(G.DocEmitente, "12345678000195");
  EXPECT_EQ(G.TipoDocEmitente, 2);
  EXPECT_EQ(G.RazaoSocialEmitente, "JOÃO & FILHOS LTDA");
  EXPECT_EQ(G.MunicipioEmitente, "11606");
  EXPECT_EQ(G.NomeMunicipioEmitente, "Recife");
  EXPECT_EQ(G.DocDestinatario, "52998224725");
  EXPECT_EQ(G.TipoDocDestinatario, 1);
  EXPECT_EQ(G.NomeMunicipioDestinatario, "São Paulo");
  // Type 24 holds a 44-digit access key, and the document number is cut out of it: the nine digits
  // 000001234 become 1234.
  EXPECT_EQ(G.NumDocOrigem, "1234");
  EXPECT_EQ(G.Produto,
            "Peças, Partes, Componentes, Acessórios e demais produtos para Autopropulsados");
  EXPECT_EQ(G.PeriodoReferencia, "0");
  EXPECT_EQ(G.MesAnoReferencia, "052024");
  EXPECT_EQ(G.DataVencimento, "10/06/2024");
  EXPECT_EQ(G.DataLimitePagamento, "10/06/2024");
  // There is no value of type 11, so the 80.00 of type 21 serves as principal as well as total.
  EXPECT_EQ(G.ValorPrincipal, Currency::DeTexto("80.00"));
  EXPECT_EQ(G.ValorTotal, Currency::DeTexto("80.00"));
  EXPECT_EQ(G.Juros, Currency::DeTexto("4.10"));
  EXPECT_EQ(G.ValorGNRE, Currency::DeTexto("80.00"));
  // The identifier loses its leading zeros, 0004321 to 4321, while the control number keeps them.
  EXPECT_EQ(G.IdentificadorGuia, "4321");
  EXPECT_EQ(G.NumeroControle, "0000000001234567");
  // Extra fields follow the information lines after a blank line. "Linha 1" of field 8 is already
  // there and is not repeated.
  EXPECT_EQ(G.InfoComplementares, "Linha 1\r\nLinha 2\r\n\r\nPedido 77");

  GNRE->GuiasRetorno().Limpa();
  ASSERT_TRUE(Carrega(GuiaXml("<item><receita>100099</receita><produto>99</produto>"
                              "<valor tipo=\"11\">100.00</valor><valor tipo=\"12\">5.00</valor>"
                              "<valor tipo=\"21\">80.00</valor></item>"),
                      true));
  // A product code without a known description is kept as the code.
  EXPECT_EQ(Guia(0).Produto, "99");
  // When present, types 11 and 12 are added for the principal, 100.00 + 5.00, and the 80.00 of
  // type 21 is left out.
  EXPECT_EQ(Guia(0).ValorPrincipal, Currency::DeTexto("105.00"));
}
