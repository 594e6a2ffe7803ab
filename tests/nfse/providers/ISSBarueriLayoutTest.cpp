/*
 * Exercises the fixed-width remittance that a note writes for the ISSBarueri provider, and the
 * reading of the two inputs that come back: a return file of numbered records and an XML document.
 * The writing tests start from a ready-made note of the fixture, change one thing, generate the
 * text and compare lines or column ranges with literals. The reading tests go the other way,
 * loading a text into a fresh note and checking the fields it fills. The last two tests need no
 * note: they check the provider's code conversions and its error table. Literals depend on the
 * fixture's default note, so changing that note shifts many expected values here.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "nfse/core/NFSeException.h"
#include "nfse/providers/ISSBarueri/ISSBarueri.h"
#include "platform/base/Texto.h"
#include "tests/nfse/providers/AmbienteISSBarueri.h"

using namespace NFSe;

namespace {
namespace TesteISSBarueriLayout {

const std::string Fixtures = std::string(KV_PASTA_FIXTURES) + "/nfse/ISSBarueri/";

// Splits at CR LF and leaves the separators out of the returned lines. A last piece without its CR
// LF is not returned; it makes the expectation at the end fail, because Inicio then stops short of
// the text's size. Empty text gives no lines and passes.
std::vector<std::string> Linhas(const std::string& Texto) {
  std::vector<std::string> R;
  size_t Inicio = 0;
  for (size_t Fim = Texto.find("\r\n"); Fim != std::string::npos;
       Fim = Texto.find("\r\n", Inicio)) {
    R.push_back(Texto.substr(Inicio, Fim - Inicio));
    Inicio = Fim + 2;
  }
  // EXPECT rather than ASSERT, because the fatal gtest macros return without a value and this
  // function returns a vector.
  EXPECT_EQ(Inicio, Texto.size()) << "the last line ends with CR LF";
  return R;
}

// Columns Inicio to Fim, counted from 1, of a line of characters.
std::string Colunas(const std::string& Linha, size_t Inicio, size_t Fim) {
  // Both ends are included, hence the + 1: columns 16 to 25 become a copy of 10 characters from
  // offset 15.
  return Utf8::Copia(Linha, Inicio - 1, Fim - Inicio + 1);
}

// Adds the two directions to the shared environment: Escreve turns a note into lines, Le turns a
// text into a note.
class LayoutISSBarueri : public AmbienteISSBarueri {
protected:
  std::vector<std::string> Escreve(TNotaFiscal& Nota) { return Linhas(Nota.GeraXml()); }
  // Clears the component's list before adding the note that receives the text, so a test may call
  // it repeatedly. The returned reference points into that list; use it before the next call,
  // which clears the list again.
  TNFSe& Le(const std::string& Texto) {
    C->NotasFiscais().Clear();
    TNotaFiscal& Nota = C->NotasFiscais().AdicionaNota();
    EXPECT_TRUE(Nota.LeXml(Texto));
    return Nota.NFSe;
  }
};

TEST_F(LayoutISSBarueri, RemessaIgualAoArquivoEscritoAMao) {
  TNotaFiscal& Nota = NovaNota();
  const std::string Arquivo = Nota.GeraXml();
  EXPECT_EQ(Arquivo, LeArquivo(Fixtures + "rps-123.txt"));
  const std::vector<std::string> L = Linhas(Arquivo);
  // Header, detail, two withholding records and footer, in that order. The sizes are in characters
  // and exclude the CR LF.
  const size_t Tamanhos[] = {25, 1970, 18, 18, 38};
  ASSERT_EQ(L.size(), std::size(Tamanhos));
  for (size_t I = 0; I < L.size(); ++I) EXPECT_EQ(Utf8::Tamanho(L[I]), Tamanhos[I]) << I;
  EXPECT_EQ(Nota.NFSe.IdentificacaoRemessa, "123");
  EXPECT_EQ(Nota.Alertas, "");
}

// The outside check of the published layout: the header's type, the
// 7-character registration, "PMB002" and the 11-digit identification, and
// an RPS number whose first three digits are zero.
TEST_F(LayoutISSBarueri, CabecalhoENumeroDoLayoutPublicado) {
  TNotaFiscal& Nota = NovaNota("98");
  Nota.NFSe.Prestador.IdentificacaoPrestador.InscricaoMunicipal = "55";
  const std::vector<std::string> L = Escreve(Nota);
  // The registration is padded with spaces on the right (55 and five spaces), the identification
  // with zeros on the left (98 becomes 00000000098).
  EXPECT_EQ(L[0], "155     PMB00200000000098");
  EXPECT_EQ(Colunas(L[1], 16, 25), "0000000098");
}

// Each row adjusts a fresh default note and names the column range of the detail line that must
// show the effect. The ranges are 1-based and inclusive, and Esperado has to be exactly as wide as
// its range: 484 to 498 needs 15 characters.
TEST_F(LayoutISSBarueri, CamposDoDetalhe) {
  const struct {
    const char* Caso;
    // A plain function pointer, so the lambdas in the rows cannot capture anything.
    void (*Ajusta)(TNFSe&);
    size_t Inicio, Fim;
    std::string Esperado;
  } Casos[] = {
      {"sem itens", [](TNFSe&) {}, 458, 463, "000001"},
      {"um item de 3", [](TNFSe& N) { N.Servico.ItemServico.AdicionaItem().Quantidade = 3; }, 458,
       463, "000001"},
      {"dois itens",
       [](TNFSe& N) {
         // Two items give 000002, not the quantities' sum of 11.7. With a single item of 3 the
         // field stays at 000001, the same as with no item at all.
         N.Servico.ItemServico.AdicionaItem().Quantidade = 2.7;
         N.Servico.ItemServico.AdicionaItem().Quantidade = 9;
       },
       458, 463, "000002"},
      {"numero longo", [](TNFSe& N) { N.IdentificacaoRps.Numero = "12345678"; }, 16, 25,
       "0001234567"},
      {"cpf", [](TNFSe& N) { N.Tomador.IdentificacaoTomador.CpfCnpj = "12345678909"; }, 499, 518,
       "2   21   12345678909"},
      {"cnpj", [](TNFSe&) {}, 499, 518, "2   2212345678000195"},
      {"sem documento", [](TNFSe& N) { N.Tomador.IdentificacaoTomador.CpfCnpj.clear(); }, 499, 518,
       "1   21" + std::string(14, ' ')},
      {"nota normal", [](TNFSe&) {}, 40, 242, "E" + std::string(202, ' ')},
      {"fora do municipio",
       [](TNFSe& N) { N.Tomador.IdentificacaoTomador.Tipo = TTipoPessoa::tpPJforaMunicipio; }, 252,
       253, "22"},
      {"vias publicas", [](TNFSe& N) { N.Servico.PrestadoEmViasPublicas = true; }, 252, 253, "11"},
      {"nao retidos contam",
       [](TNFSe& N) {
         // Clearing the withheld flags does not lower this total: 15 + 9.75 + 45 + 15 still gives
         // 84.75, written in cents as 8475.
         N.Servico.Valores.RetidoIr = N.Servico.Valores.RetidoCsll = TnfseSimNao::snNao;
       },
       484, 498, "000000000008475"},
      {"irrf com quatro casas",
       [](TNFSe& N) {
         // With the other three taxes at zero the total is the IR alone, and 18.5184 must be
         // rounded to cents, 1852, not cut to 1851.
         TValores& V = N.Servico.Valores;
         V.ValorIr = 18.5184;
         V.ValorPis = V.ValorCofins = V.ValorCsll = 0;
       },
       484, 498, "000000000001852"},
  };
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Caso);
    // Without this the notes of earlier rows would stay in the list.
    C->NotasFiscais().Clear();
    TNotaFiscal& Nota = NovaNota();
    Caso.Ajusta(Nota.NFSe);
    const std::vector<std::string> L = Escreve(Nota);
    // Fatal, since the next lines index L[1].
    ASSERT_GE(L.size(), 2u);
    EXPECT_EQ(Utf8::Tamanho(L[1]), 1970u);
    EXPECT_EQ(Colunas(L[1], Caso.Inicio, Caso.Fim), Caso.Esperado);
  }
}

// The flags decide which type 3 records appear, and the footer follows only in part. Its second
// field counts every line of the file, header and footer included: two withholdings give 5, none
// gives 3, four give 7. The two amounts, 1500.75 and 84.75 in cents, stay the same in all rows,
// even when nothing is marked as withheld.
TEST_F(LayoutISSBarueri, RegistrosDeRetencaoERodape) {
  const struct {
    const char* Caso;
    TnfseSimNao Ir, Pis, Cofins, Csll;
    // Expected type 3 lines in file order: 3, a two-digit tax code (01 IR, 02 PIS, 03 COFINS, 04
    // CSLL) and the value in cents over 15 digits. So 302000000000000975 is a PIS of 9.75.
    std::vector<std::string> Retencoes;
    const char* Rodape;
  } Casos[] = {
      {"ir e csll",
       TnfseSimNao::snSim,
       TnfseSimNao::snNao,
       TnfseSimNao::snNao,
       TnfseSimNao::snSim,
       {"301000000000001500", "304000000000001500"},
       "95      000000000150075000000000008475"},
      {"nenhum",
       TnfseSimNao::snNao,
       TnfseSimNao::snNao,
       TnfseSimNao::snNao,
       TnfseSimNao::snNao,
       {},
       "93      000000000150075000000000008475"},
      {"todos",
       TnfseSimNao::snSim,
       TnfseSimNao::snSim,
       TnfseSimNao::snSim,
       TnfseSimNao::snSim,
       {"301000000000001500", "302000000000000975", "303000000000004500", "304000000000001500"},
       "97      000000000150075000000000008475"},
  };
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Caso);
    C->NotasFiscais().Clear();
    TNotaFiscal& Nota = NovaNota();
    TValores& V = Nota.NFSe.Servico.Valores;
    V.RetidoIr = Caso.Ir;
    V.RetidoPis = Caso.Pis;
    V.RetidoCofins = Caso.Cofins;
    V.RetidoCsll = Caso.Csll;
    const std::vector<std::string> L = Escreve(Nota);
    // The 3 stands for the header, the detail and the footer, which are there in every case;
    // withholdings start at index 2, right after the detail.
    ASSERT_EQ(L.size(), Caso.Retencoes.size() + 3);
    for (size_t I = 0; I < Caso.Retencoes.size(); ++I) EXPECT_EQ(L[2 + I], Caso.Retencoes[I]);
    EXPECT_EQ(L.back(), Caso.Rodape);
  }
}

// A zero value suppresses the record although the default note marks CSLL as withheld. Four lines
// remain: header, detail, IR and footer.
TEST_F(LayoutISSBarueri, ValorRetidoZeradoNaoTemRegistro) {
  TNotaFiscal& Nota = NovaNota();
  Nota.NFSe.Servico.Valores.ValorCsll = 0;
  const std::vector<std::string> L = Escreve(Nota);
  ASSERT_EQ(L.size(), 4u);
  EXPECT_EQ(L[2], "301000000000001500");
}

// A cancelled note changes both the header and the detail. The header's 11-digit identification is
// a stamp beginning with 20240315 in place of the padded RPS number, and the detail's column 40
// turns from E to C, followed by the cancellation code, the note's number and series, a date and
// the reason. The literals hold only while the environment's clock stays fixed.
TEST_F(LayoutISSBarueri, CancelamentoUsaORelogio) {
  TNotaFiscal& Nota = NovaNota();
  TNFSe& N = Nota.NFSe;
  N.StatusRps = TStatusRPS::srCancelado;
  N.CodigoCancelamento = "02";
  N.Numero = "4567";
  N.SeriePrestacao = "E";
  N.MotivoCancelamento = "Dados incorretos";
  const std::vector<std::string> L = Escreve(Nota);
  EXPECT_EQ(L[0], "11234567PMB00220240315042");
  EXPECT_EQ(Colunas(L[1], 40, 62), "C024567   E    20240315");
  // The reason fills 180 columns: 16 characters of text and 164 spaces.
  EXPECT_EQ(Colunas(L[1], 63, 242), "Dados incorretos" + std::string(164, ' '));
}

// Field widths count characters, not bytes. The name has 17 characters but 20 bytes in UTF-8, as
// ã, ç and ã take two each; padding by bytes would leave the line three characters short.
TEST_F(LayoutISSBarueri, NomeAcentuadoContaCaracteres) {
  TNotaFiscal& Nota = NovaNota();
  Nota.NFSe.Tomador.RazaoSocial = "João da Conceição";
  const std::vector<std::string> L = Escreve(Nota);
  EXPECT_EQ(Utf8::Tamanho(L[1]), 1970u);
  EXPECT_GT(L[1].size(), 1970u);
  EXPECT_EQ(Colunas(L[1], 519, 578), "João da Conceição" + std::string(43, ' '));
}

// A return-file detail of the columns the reader takes, the others blank.
std::string Detalhe(const std::string& DataHora, char Retido, const std::string& Descricao) {
  std::string L = "2" + std::string(5, ' ') + "000456" + DataHora;
  L += std::string(26 - L.size(), ' ');
  L += "CODVERIF0001" + std::string(12, ' ') + "A   " + "0000000123" + "1" + Retido + "E";
  L += std::string(93 - L.size(), ' ') + "12345678000195";
  L += std::string(628 - L.size(), ' ') + Descricao;
  // The description may hold accents, so this last padding counts characters; the text before it
  // is ASCII, where size() gives the same number.
  return L + std::string(1628 - Utf8::Tamanho(L), ' ');
}

TEST_F(LayoutISSBarueri, ArquivoDeRetorno) {
  const struct {
    const char* Caso;
    // Shares its name with the function above. The rows stand outside the struct, so Detalhe(...)
    // there still calls the function.
    std::string Detalhe;
    TDateTime Data;
    TnfseSituacaoTributaria Retido;
    const char* Discriminacao;
  } Casos[] = {
      {"com hora", Detalhe("20240315143005", 'S', "Um|Dois"),
       EncodeDate(2024, 3, 15) + EncodeTime(14, 30, 5, 0), TnfseSituacaoTributaria::stRetencao,
       "Um\r\nDois"},
      {"sem hora", Detalhe("20240315      ", 'N', "Um"), EncodeDate(2024, 3, 15),
       TnfseSituacaoTributaria::stNormal, "Um"},
      {"retido em branco", Detalhe("00000000      ", ' ', ""), 0, TnfseSituacaoTributaria::stNormal,
       ""},
  };
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Caso);
    // Header, one detail and a footer. The reader must turn the | in a description into CR LF,
    // take a date without a time as midnight, a date of zeros as 0, and a blank withheld mark as
    // not withheld.
    const TNFSe& N = Le("11234567PMB00200000000123\r\n" + Caso.Detalhe + "\r\n9000003\r\n");
    EXPECT_EQ(N.Prestador.IdentificacaoPrestador.InscricaoMunicipal, "1234567");
    EXPECT_EQ(N.Numero, "000456");
    EXPECT_EQ(N.DataEmissao, Caso.Data);
    EXPECT_EQ(N.CodigoVerificacao, "CODVERIF0001");
    EXPECT_EQ(N.IdentificacaoRps.Serie, "A");
    EXPECT_EQ(N.IdentificacaoRps.Numero, "0000000123");
    EXPECT_EQ(N.TipoTributacaoRPS, TTipoTributacaoRPS::ttTribnoMun);
    EXPECT_EQ(N.Servico.Valores.IssRetido, Caso.Retido);
    EXPECT_EQ(N.SituacaoNfse, TStatusNFSe::snNormal);
    EXPECT_EQ(N.Tomador.IdentificacaoTomador.CpfCnpj, "12345678000195");
    EXPECT_EQ(N.Servico.Discriminacao, Caso.Discriminacao);
  }
}

TEST_F(LayoutISSBarueri, ItensEValoresDoRetorno) {
  // Quantity, description, list item, unit value in cents, rate in hundredths.
  const std::string Item = "3" + std::string(6, ' ') + "Consultoria" + std::string(49, ' ') +
                           "0107     " + "000000000010000" + "0200";
  // A value in cents, 123.45. It stands both before and after the item record: the first has no
  // item to belong to and must not create one, the second becomes the item's ValorTotal.
  const std::string Vn = "4VN000000000012345";
  const std::string Ir = "401000000000001500";
  const TNFSe& N =
      Le("11234567PMB00200000000123\r\n" + Vn + "\r\n" + Item + "\r\n" + Vn + "\r\n" + Ir + "\r\n");
  // Fatal, because PegaItem(0) below needs the item to exist.
  ASSERT_EQ(N.Servico.ItemServico.Count(), 1u);
  const TItemServicoCollectionItem& I = N.Servico.ItemServico.PegaItem(0);
  // The record's six quantity columns are blank, and blank reads as 1.
  EXPECT_EQ(I.Quantidade, 1);
  EXPECT_EQ(I.Descricao, "Consultoria");
  EXPECT_EQ(I.ItemListaServico, "0107");
  EXPECT_EQ(I.ValorUnitario, 100);
  EXPECT_EQ(I.Aliquota, 2);
  EXPECT_DOUBLE_EQ(I.ValorTotal, 123.45);
  EXPECT_EQ(I.ValorIrrf, 15);
  // The 401 record is stored twice, on the item and in the note's totals. The item's rate and list
  // code also reach the service, the code landing in CodigoMunicipio.
  EXPECT_EQ(N.Servico.Valores.ValorIr, 15);
  EXPECT_EQ(N.Servico.Valores.ValorPis, 0);
  EXPECT_EQ(N.Servico.Valores.Aliquota, 2);
  EXPECT_EQ(N.Servico.CodigoMunicipio, "0107");
}

TEST_F(LayoutISSBarueri, NotaDoXml) {
  const TNFSe& N = Le(LeArquivo(Fixtures + "servico-prestado.xml"));
  EXPECT_EQ(N.SituacaoNfse, TStatusNFSe::snNormal);
  EXPECT_EQ(N.Numero, "4567");
  EXPECT_EQ(N.SeriePrestacao, "E");
  EXPECT_EQ(N.CodigoVerificacao, "ABCD1234EFGH");
  EXPECT_EQ(N.DataEmissao, EncodeDate(2024, 3, 15) + EncodeTime(14, 30, 5, 0));
  const TValores& V = N.Servico.Valores;
  EXPECT_EQ(V.BaseCalculo, 1500.75);
  EXPECT_EQ(V.ValorLiquidoNfse, 1416);
  EXPECT_EQ(N.Prestador.RazaoSocial, "Prestadora Barueri SA");
  EXPECT_EQ(N.Prestador.IdentificacaoPrestador.InscricaoMunicipal, "1234567");
  EXPECT_EQ(N.Prestador.IdentificacaoPrestador.CpfCnpj, "98765432000198");
  EXPECT_EQ(N.Prestador.Endereco.Endereco, "Alameda Rio Negro");
  EXPECT_EQ(N.Prestador.Endereco.Numero, "500");
  EXPECT_EQ(N.Prestador.Endereco.Bairro, "Alphaville");
  EXPECT_EQ(N.Prestador.Endereco.CEP, "06454000");
  EXPECT_EQ(N.Prestador.Endereco.UF, "SP");
  EXPECT_EQ(N.Prestador.Endereco.xMunicipio, "Barueri");
  // The first day of the month, although the note and its RPS are dated the 15th.
  EXPECT_EQ(N.Competencia, EncodeDate(2024, 3, 1));
  EXPECT_EQ(N.IdentificacaoRps.Numero, "123");
  EXPECT_EQ(N.IdentificacaoRps.Serie, "A");
  EXPECT_EQ(N.DataEmissaoRps, EncodeDate(2024, 3, 15) + EncodeTime(10, 0, 0, 0));
  EXPECT_EQ(N.Servico.CodigoMunicipio, "0107");
  EXPECT_EQ(N.Servico.Descricao, "Suporte\r\nremoto");
  EXPECT_EQ(N.Servico.Discriminacao, "Servico de consultoria\r\nmensal");
  EXPECT_EQ(N.InformacoesComplementares, "Tributado em Barueri");
  EXPECT_EQ(V.IssRetido, TnfseSituacaoTributaria::stNormal);
  EXPECT_EQ(V.ValorIss, 30.02);
  EXPECT_EQ(V.Aliquota, 2);
  EXPECT_EQ(V.ValorServicos, 1500.75);
  EXPECT_EQ(V.ValorPis, 9.75);
  EXPECT_EQ(V.ValorCofins, 45);
  EXPECT_EQ(V.ValorIr, 15);
  EXPECT_EQ(V.ValorCsll, 15);
  EXPECT_EQ(V.ValorTotalTributos, 200.1);
  EXPECT_DOUBLE_EQ(V.RetencoesFederais, 84.75);
  EXPECT_EQ(V.ValorTotalNotaFiscal, 1500.75);  // computed once the values are read
  EXPECT_EQ(N.FormaPagamento, 2);
  ASSERT_EQ(N.CondicaoPagamento.Parcelas.Count(), 1u);
  EXPECT_EQ(N.CondicaoPagamento.Parcelas.PegaItem(0).Parcela, "77");
  EXPECT_EQ(N.CondicaoPagamento.Parcelas.PegaItem(0).Valor, 1500.75);
  EXPECT_EQ(N.Tomador.RazaoSocial, "João da Conceição");
  EXPECT_EQ(N.Tomador.IdentificacaoTomador.InscricaoMunicipal, "889900");
  EXPECT_EQ(N.Tomador.IdentificacaoTomador.CpfCnpj, "12345678909");
  EXPECT_EQ(N.Tomador.Contato.Email, "t@barueri.teste");
  EXPECT_EQ(N.Tomador.Endereco.Complemento, "Sala 1");
  EXPECT_EQ(N.Tomador.Endereco.xMunicipio, "Barueri");
  EXPECT_EQ(N.RegimeEspecialTributacao, TnfseRegimeEspecialTributacao::retSociedadeProfissionais);
  EXPECT_FALSE(N.NfseCancelamento.Sucesso);
}

// Covers three things in turn: a cancellation block inside the XML, the choice between XML and
// fixed-width reading, and the error for a required element that is absent.
TEST_F(LayoutISSBarueri, XmlOuArquivoECancelamento) {
  std::string Xml = LeArquivo(Fixtures + "servico-prestado.xml");
  const std::string Fim = "</InfNfeServPrestado>";
  // Puts the block just before the closing tag. The fixture must contain that tag, since replace
  // throws when find returns npos.
  Xml.replace(Xml.find(Fim), Fim.size(),
              "<CancelamentoNFe><DataCancelamento>2024-03-20T08:00:00</DataCancelamento>"
              "<MotivoCancelamento>Erro</MotivoCancelamento></CancelamentoNFe>" +
                  Fim);
  const TNFSe& Cancelada = Le(Xml);
  EXPECT_EQ(Cancelada.SituacaoNfse, TStatusNFSe::snCancelado);
  EXPECT_TRUE(Cancelada.NfseCancelamento.Sucesso);
  EXPECT_EQ(Cancelada.NfseCancelamento.DataHora, EncodeDate(2024, 3, 20) + EncodeTime(8, 0, 0, 0));
  EXPECT_EQ(Cancelada.MotivoCancelamento, "Erro");

  // A text with "<CompNfe>" is XML even with fixed-width lines in it.
  const TNFSe& Composta =
      Le("<CompNfe><Nfe><InfNFe><NumeroNfe>88</NumeroNfe><ValoresNfe/><PrestadorServico>"
         "<IdentificacaoPrestador/><Endereco/></PrestadorServico><DeclaracaoPrestacaoServico>"
         "<InfDeclaracaoPrestacaoServico><Rps><IdentificacaoRps/></Rps><Servico>"
         "<Discriminacao>\r\n2 linha fixa\r\n</Discriminacao></Servico><TomadorServico>"
         "<IdentificacaoTomador/><Contato/><Endereco/></TomadorServico>"
         "</InfDeclaracaoPrestacaoServico></DeclaracaoPrestacaoServico></InfNFe></Nfe></CompNfe>");
  EXPECT_EQ(Composta.Numero, "88");

  C->NotasFiscais().Clear();
  TNotaFiscal& Nota = C->NotasFiscais().AdicionaNota();
  try {
    // Here ValoresNfe is left out altogether, whereas the previous text has it empty, which is
    // accepted. The exception's message must name the element.
    Nota.LeXml("<CompNfe><Nfe><InfNFe><NumeroNfe>88</NumeroNfe></InfNFe></Nfe></CompNfe>");
    FAIL();
  } catch (const EVEZuNFSeException& E) {
    EXPECT_NE(std::string(E.what()).find("ValoresNfe"), std::string::npos) << E.what();
  }
}

TEST_F(LayoutISSBarueri, ConversoesDoProvedor) {
  IVEZuNFSeXProvider& P = Provedor();
  const struct {
    const char* Codigo;
    TTipoTributacaoRPS Valor;
    bool Ok;
  } Tributacao[] = {{"1", TTipoTributacaoRPS::ttTribnoMun, true},
                    {"2", TTipoTributacaoRPS::ttTribforaMun, true},
                    {"3", TTipoTributacaoRPS::ttTribnoMunIsento, true},
                    {"4", TTipoTributacaoRPS::ttTribnoMunSuspensa, true},
                    {"9", TTipoTributacaoRPS::ttTribnoMun, false}};
  for (const auto& Caso : Tributacao) {
    SCOPED_TRACE(Caso.Codigo);
    // Starts as the opposite of the expected result, so a decoder that never writes Ok fails the
    // test.
    bool Ok = !Caso.Ok;
    EXPECT_EQ(P.DecodificaTipoTributacaoRPS(Ok, Caso.Codigo), Caso.Valor);
    EXPECT_EQ(Ok, Caso.Ok);
    // Only valid codes make the round trip: 9 falls back to ttTribnoMun, which encodes as 1.
    if (Caso.Ok) {
      EXPECT_EQ(P.CodificaTipoTributacaoRPS(Caso.Valor), Caso.Codigo);
    }
  }
  EXPECT_EQ(P.CodificaTipoTributacaoRPS(TTipoTributacaoRPS::ttExpServicos), "");
  bool Ok = true;
  // An unknown code clears Ok and yields a default state, the one described as awaiting processing
  // and encoded as -2. A state outside this provider's set has neither code nor description, just
  // empty strings.
  const TSituacaoLoteRps Fora = P.DecodificaSituacaoLoteRps(Ok, "7");
  EXPECT_FALSE(Ok);
  EXPECT_EQ(P.DescreveSituacaoLoteRps(Fora), "Aguardando Processamento");
  EXPECT_EQ(P.CodificaSituacaoLoteRps(Fora), "-2");
  EXPECT_EQ(P.CodificaSituacaoLoteRps(TSituacaoLoteRps::sLoteProcessadoSucesso), "");
  EXPECT_EQ(P.DescreveSituacaoLoteRps(TSituacaoLoteRps::sLoteProcessadoSucesso), "");
}

// The lookup has two steps: the code's text becomes a position in the table, and the position
// gives the message and the correction. Valid positions run from 0 to 80; 81 stands for an unknown
// code, and both texts are then Desconhecido. The match is exact, so a leading space, as in the
// last row, makes a code unknown.
TEST_F(LayoutISSBarueri, TabelaDeErros) {
  using P = TVEZuNFSeProviderISSBarueri;
  const struct {
    const char* Codigo;
    const char* Mensagem;
    const char* Correcao;
  } Casos[] = {
      {"228", "Reservado", "Reservado"},
      {"229", "Reservado", "Reservado"},
      {"000", "Lay-Out do arquivo fora dos padrões",
       "O arquivo enviado não é um arquivo de Remessa da NFe de Barueri. Enviar um arquivo com "
       "os Registros: 1, 2, 9 e opcionalmente o registro tipo 3"},
      {"500", "Lay-Out do arquivo fora dos padrões",
       "Os registros válidos esperados no arquivo são tipo: 1,2,3 e 9"},
      {"600", "Lay-Out do arquivo fora dos padrões",
       "Deve haver apenas 1 registro tipo 9 e esse deve ser o último registro do arquivo"},
      {"100", "Tipo de Registro Inválido", "Informar Tipo Especificado: 1"},
      {"200", "Tipo de Registro Inválido", "Informar Tipo Especificado: 2"},
      {"300", "Tipo de Registro Inválido", "Informar Tipo Especificado: 3"},
      {"400", "Tipo de Registro Inválido", "Informar Tipo Especificado: 9"},
      {"999", "Desconhecido", "Desconhecido"},
      {"1000", "Desconhecido", "Desconhecido"},
      {"", "Desconhecido", "Desconhecido"},
      {" 205", "Desconhecido", "Desconhecido"},
  };
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Codigo);
    const int Valor = P::DecodificaCodigoErro(Caso.Codigo);
    EXPECT_EQ(P::DescreveCodigoErro(Valor), Caso.Mensagem);
    EXPECT_EQ(P::DescreveCorrecaoErro(Valor), Caso.Correcao);
  }
  // These pin the numbering: 100 is the first position, 901 the last, and anything unknown falls
  // just past it.
  EXPECT_EQ(P::DecodificaCodigoErro("100"), 0);
  EXPECT_EQ(P::DecodificaCodigoErro("200"), 3);
  EXPECT_EQ(P::DecodificaCodigoErro("901"), 80);
  EXPECT_EQ(P::DecodificaCodigoErro("999"), 81);
  // Two codes may share their texts while being separate entries.
  EXPECT_EQ(P::DescreveCodigoErro(P::DecodificaCodigoErro("208")),
            P::DescreveCodigoErro(P::DecodificaCodigoErro("252")));
  EXPECT_EQ(P::DescreveCorrecaoErro(P::DecodificaCodigoErro("208")),
            P::DescreveCorrecaoErro(P::DecodificaCodigoErro("252")));
  // Walks the whole table, so an entry added without a message or correction shows up here.
  for (int Valor = 0; Valor <= 80; ++Valor) {
    SCOPED_TRACE(Valor);
    EXPECT_FALSE(P::DescreveCodigoErro(Valor).empty());
    EXPECT_FALSE(P::DescreveCorrecaoErro(Valor).empty());
    EXPECT_NE(P::DescreveCodigoErro(Valor), "Desconhecido");
  }
  EXPECT_EQ(P::DescreveCodigoErro(-1), "Desconhecido");
}

}  // namespace TesteISSBarueriLayout
}  // namespace
