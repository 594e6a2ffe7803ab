/*
 * Checks the smaller GNRE messages in both directions: requests are filled, generated with GeraXml
 * and compared with exact XML, while answers are placed in Leitor.Arquivo and read into fields by
 * LeXml. ValidaGNRE holds requests and sample answers against the schema files, an empty result
 * being the expected outcome. The edge cases of the configuration answer are made by cutting or
 * replacing pieces of the one full sample, so each differs from it in a single place.
 */
#include <gtest/gtest.h>

#include "fiscal/gnre/ConfigUf.h"
#include "fiscal/gnre/ConsConfigUF.h"
#include "fiscal/gnre/ConsResLoteGNRE.h"
#include "fiscal/gnre/RetLoteGNRE.h"
#include "tests/fiscal/gnre/EsquemaGNRE.h"
#include "tests/fiscal/gnre/MensagensGNRE.h"

namespace {

// Text between two markers of a sample, for cutting variants out of it.
std::string Troca(std::string Texto, const std::string& De, const std::string& Para) {
  // Replaces the first occurrence only. Texto is a copy, so the caller's sample stays as it was.
  const size_t Pos = Texto.find(De);
  // EXPECT is used because ASSERT needs a function returning void. If the marker is gone from the
  // sample, the test fails here and the text comes back unchanged, where replace at npos would
  // throw.
  EXPECT_NE(Pos, std::string::npos) << De;
  return Pos == std::string::npos ? Texto : Texto.replace(Pos, De.size(), Para);
}

std::string EntreMarcas(const std::string& Texto, const std::string& Inicio,
                        const std::string& Fim) {
  // Both markers must occur in the text, and the end is searched from the start marker on, so an
  // earlier Fim is not taken.
  const size_t A = Texto.find(Inicio);
  const size_t B = Texto.find(Fim, A);
  // The piece includes both markers, so swapping it replaces a whole element, tags and all.
  return Texto.substr(A, B + Fim.size() - A);
}

}  // namespace

TEST(ConsConfigUF, CourierSoParaAReceita100056) {
  // For 100056 an empty courier becomes N and a lower-case s becomes S. For 100099 the courier is
  // dropped even when set. Receita 0 leaves the element out, which shows in uf standing right
  // before the closing root tag. The odd blanks inside the receita tag are part of the expected
  // text.
  const struct {
    int Receita;
    const char *Courier, *Esperado;
  } Linhas[] = {
      {100056, "", "<receita  courier=\"N\" >100056</receita>"},
      {100056, "s", "<receita  courier=\"S\" >100056</receita>"},
      {100099, "S", "<receita>100099</receita>"},
      {0, "", "<uf>PE</uf></TConsultaConfigUf>"},
  };
  for (const auto& L : Linhas) {
    SCOPED_TRACE(L.Esperado);
    TConsConfigUF Pedido;
    Pedido.UF = "PE";
    Pedido.ambiente = taHomologacao;
    Pedido.receita = L.Receita;
    Pedido.courier = L.Courier;
    EXPECT_TRUE(Pedido.GeraXml());
    const std::string& Xml = Pedido.Gerador.ArquivoFormatoXML;
    EXPECT_TRUE(
        Xml.starts_with("<TConsultaConfigUf xmlns=\"http://www.gnre.pe.gov.br\">"
                        "<ambiente>2</ambiente><uf>PE</uf>"))
        << Xml;
    EXPECT_NE(Xml.find(L.Esperado), std::string::npos) << Xml;
    EXPECT_EQ(ValidaGNRE(Xml, "consulta_config_uf_v1.00.xsd"), "");
  }
}

TEST(TConfigUf, LeReceitasESubListas) {
  // The sample is validated first, so that a failure further down points to the reader and not to
  // the sample.
  EXPECT_EQ(ValidaGNRE(RespostaConfigUf(), "config_uf_v1.00.xsd"), "");
  TTConfigUf C;
  C.Leitor.Arquivo = RespostaConfigUf();
  ASSERT_TRUE(C.LeXml());
  EXPECT_EQ(C.ambiente, taHomologacao);
  EXPECT_EQ(C.Uf, "PE");
  EXPECT_EQ(C.codigo, 450);
  EXPECT_EQ(C.descricao, "Consulta da configuração da UF realizada com sucesso.");
  EXPECT_EQ(C.exigeUfFavorecida, "S");
  EXPECT_EQ(C.exigeReceita, "S");
  // The UF flags are those of the first revenue.
  EXPECT_EQ(C.exigeDetalhamentoReceita, "S");
  EXPECT_EQ(C.exigeProduto, "S");
  EXPECT_EQ(C.exigeParcela, "N");
  // The second revenue says S here, so N proves that reading it did not overwrite the value taken
  // from the first.
  EXPECT_EQ(C.exigeContribuinteDestinatario, "N");

  const TRetInfReceitaCollection& Receitas = C.RetReceita.Receitas;
  ASSERT_EQ(Receitas.Quantidade(), 2u);
  const TRetInfReceitaCollectionItem& R1 = Receitas.LeItem(0);
  EXPECT_EQ(R1.RetInfReceita.codigo, 100099);
  EXPECT_EQ(R1.RetInfReceita.descricao, "ICMS Substituição Tributária por Operação");
  EXPECT_EQ(R1.RetInfReceita.courier, "N");
  EXPECT_EQ(R1.RetInfReceita.valorExigido, "P");
  ASSERT_EQ(R1.Detalhamentos.Quantidade(), 2u);
  // The code is 000056 in the XML; as an integer it loses its leading zeros.
  EXPECT_EQ(R1.Detalhamentos.LeItem(1).codigo, 56);
  EXPECT_EQ(R1.Detalhamentos.LeItem(1).descricao, "Operação interna");
  ASSERT_EQ(R1.Produtos.Quantidade(), 1u);
  EXPECT_EQ(R1.Produtos.LeItem(0).codigo, 20);
  ASSERT_EQ(R1.PeriodosApuracao.Quantidade(), 1u);
  EXPECT_EQ(R1.PeriodosApuracao.LeItem(0).descricao, "Mensal");
  ASSERT_EQ(R1.TiposDocumentosOrigem.Quantidade(), 1u);
  EXPECT_EQ(R1.TiposDocumentosOrigem.LeItem(0).codigo, 10);
  ASSERT_EQ(R1.CamposAdicionais.Quantidade(), 2u);
  const TRetInfCampoAdicional& A = R1.CamposAdicionais.LeItem(0);
  EXPECT_EQ(A.obrigatorio, "S");
  EXPECT_EQ(A.codigo, 17);
  EXPECT_EQ(A.tipo, "T");
  EXPECT_EQ(A.tamanho, 44);
  EXPECT_EQ(A.titulo, "Chave de acesso");
  // This field has no casasDecimais element, and a missing number reads as 0.
  EXPECT_EQ(R1.CamposAdicionais.LeItem(1).casasDecimais, 0);

  // The XML of this revenue does hold one periodoApuracao, so the count of zero below comes from
  // the exigePeriodoApuracao flag N and not from an absent list.
  const TRetInfReceitaCollectionItem& R2 = Receitas.LeItem(1);
  EXPECT_EQ(R2.RetInfReceita.codigo, 100056);
  EXPECT_EQ(R2.RetInfReceita.courier, "");
  EXPECT_EQ(R2.RetInfReceita.exigeContribuinteDestinatario, "S");
  // Periods only when both flags say so.
  EXPECT_EQ(R2.PeriodosApuracao.Quantidade(), 0u);
  EXPECT_EQ(R2.Detalhamentos.Quantidade(), 0u);
  EXPECT_EQ(R2.CamposAdicionais.Quantidade(), 0u);
}

TEST(TConfigUf, CasosDasReceitas) {
  const std::string Receitas = EntreMarcas(RespostaConfigUf(), "<ns1:receitas>", "</ns1:receitas>");
  {
    SCOPED_TRACE("receita não exigida");
    TTConfigUf C;
    // The revenues are still in the XML, but with the flag at N they are not read, and the flags
    // copied from the first revenue stay empty.
    C.Leitor.Arquivo = Troca(RespostaConfigUf(), "c02_receita\">S", "c02_receita\">N");
    ASSERT_TRUE(C.LeXml());
    EXPECT_EQ(C.RetReceita.Receitas.Quantidade(), 0u);
    EXPECT_EQ(C.exigeDetalhamentoReceita, "");
    EXPECT_EQ(C.exigeProduto, "");
  }
  {
    SCOPED_TRACE("grupo de receitas vazio");
    TTConfigUf C;
    C.Leitor.Arquivo = Troca(RespostaConfigUf(), Receitas, "<ns1:receitas></ns1:receitas>");
    ASSERT_TRUE(C.LeXml());
    // An empty group gives one blank item with code 0, not an empty list, so a count above zero
    // does not prove that a revenue was read.
    ASSERT_EQ(C.RetReceita.Receitas.Quantidade(), 1u);
    EXPECT_EQ(C.RetReceita.Receitas.LeItem(0).RetInfReceita.codigo, 0);
    EXPECT_EQ(C.exigeDetalhamentoReceita, "");
  }
  {
    SCOPED_TRACE("campos adicionais sem itens");
    const std::string Campos =
        EntreMarcas(RespostaConfigUf(), "<ns1:camposAdicionais>", "</ns1:camposAdicionais>");
    TTConfigUf C;
    C.Leitor.Arquivo =
        Troca(RespostaConfigUf(), Campos, "<ns1:camposAdicionais></ns1:camposAdicionais>");
    ASSERT_TRUE(C.LeXml());
    // The blank item appears here too. The replaced group is the one of the first revenue, the
    // only one that has it.
    const TRetInfCampoAdicionalCollection& Lista = C.RetReceita.Receitas.LeItem(0).CamposAdicionais;
    ASSERT_EQ(Lista.Quantidade(), 1u);
    EXPECT_EQ(Lista.LeItem(0).codigo, 0);
    EXPECT_EQ(Lista.LeItem(0).titulo, "");
  }
  {
    SCOPED_TRACE("sem raiz");
    TTConfigUf C;
    C.Leitor.Arquivo = "<TConfigUf/>";
    EXPECT_FALSE(C.LeXml());
  }
}

TEST(ConsResLoteGNRE, PedidoValida) {
  TConsResLoteGNRE Pedido;
  // taProducao is written as 1, taHomologacao as 2 in the test of the configuration request.
  Pedido.ambiente = taProducao;
  Pedido.numeroRecibo = "1234567890";
  EXPECT_TRUE(Pedido.GeraXml());
  EXPECT_EQ(Pedido.Gerador.ArquivoFormatoXML,
            "<TConsLote_GNRE xmlns=\"http://www.gnre.pe.gov.br\"><ambiente>1</ambiente>"
            "<numeroRecibo>1234567890</numeroRecibo></TConsLote_GNRE>");
  EXPECT_EQ(ValidaGNRE(Pedido.Gerador.ArquivoFormatoXML, "lote_gnre_consulta_v1.00.xsd"), "");
  // The same object is generated again, so GeraXml must report on the new value and not on the
  // earlier success; a receipt of three digits is refused.
  Pedido.numeroRecibo = "123";
  EXPECT_FALSE(Pedido.GeraXml());
}

TEST(TRetLote_GNRE, LeRecibo) {
  EXPECT_EQ(ValidaGNRE(RespostaRecepcao(100), "lote_gnre_recibo_v1.00.xsd"), "");
  TTretLote_GNRE R;
  R.Leitor.Arquivo = RespostaRecepcao(100);
  ASSERT_TRUE(R.LeXml());
  EXPECT_EQ(R.ambiente, taHomologacao);
  EXPECT_EQ(R.codigo, 100);
  EXPECT_EQ(R.descricao, "Lote recebido com sucesso");
  EXPECT_EQ(R.numero, "1234567890");
  // The portal sends 2024-06-03 10:15:42. Formatting it day first shows that day and month were
  // not swapped; nn stands for minutes in this mask, mm for the month.
  EXPECT_EQ(FormatDateTime("dd/mm/yyyy hh:nn:ss", R.dataHoraRecibo), "03/06/2024 10:15:42");
  EXPECT_EQ(R.tempoEstimadoProc, 500);
  TTretLote_GNRE SemRaiz;
  SemRaiz.Leitor.Arquivo = "<TRetLote_GNRE/>";
  EXPECT_FALSE(SemRaiz.LeXml());
}
