/*
 * Generates guide XML with TGNREW from a filled TGNRE and checks it in two ways: whole lots
 * against the schemas, and single elements by searching the text. Both layouts, 1.00 and 2.00, are
 * generated from the same data. Preenche builds the guide from a case whose flags switch the
 * optional groups, and the later tests start from a case or from an untouched guide to isolate one
 * rule. The writer reads the guide it was constructed with at each generation, so the guide must
 * outlive it.
 */
#include <gtest/gtest.h>

#include "fiscal/gnre/GNREW.h"
#include "tests/fiscal/gnre/EsquemaGNRE.h"

namespace {

// Each flag switches one optional part of the guide. A false CNPJ flag means a CPF in that place,
// not a missing document.
struct TCasoGuia {
  const char* Nome;
  bool CnpjEmitente, CnpjDestinatario, Referencia, CamposExtras, TodosValores;
};

// The four rows combine the flags so that each is seen both on and off.
const TCasoGuia Casos[] = {
    {"CNPJs, referência e campos extras", true, true, true, true, false},
    {"CPFs sem referência, todos os valores", false, false, false, false, true},
    {"CNPJ e CPF, só referência", true, false, true, false, true},
    {"CPF e CNPJ, só campos extras", false, true, false, true, false},
};

Currency Valor(const char* Texto) { return Currency::DeTexto(Texto); }

// Fills the fields common to all cases, then the optional groups. The CNPJs and CPFs used have
// correct check digits, so a guide filled here should raise no alert.
void Preenche(TGNRE& G, const TCasoGuia& C) {
  G.c01_UfFavorecida = "PE";
  G.c02_receita = 100099;
  G.c25_detalhamentoReceita = 55;
  G.c26_produto = 20;
  G.c27_tipoIdentificacaoEmitente = C.CnpjEmitente ? 1 : 2;
  G.c03_idContribuinteEmitente = C.CnpjEmitente ? "12345678000195" : "52998224725";
  G.c28_tipoDocOrigem = 10;
  G.c04_docOrigem = "1234";
  G.c06_valorPrincipal = Valor("150.00");
  G.c10_valorTotal = Valor("150.00");
  G.c14_dataVencimento = EncodeDate(2024, 6, 10);
  G.c15_convenio = "Conv. 110/2007";
  G.c16_razaoSocialEmitente = "EMPRESA DE TESTE LTDA";
  G.c17_inscricaoEstadualEmitente = "0123456789";
  G.c18_enderecoEmitente = "RUA DAS FLORES, 100";
  G.c19_municipioEmitente = "11606";
  G.c20_ufEnderecoEmitente = "PE";
  G.c21_cepEmitente = "50010000";
  G.c22_telefoneEmitente = "8133334444";
  G.c34_tipoIdentificacaoDestinatario = C.CnpjDestinatario ? 1 : 2;
  G.c35_idContribuinteDestinatario = C.CnpjDestinatario ? "11222333000181" : "52998224725";
  G.c36_inscricaoEstadualDestinatario = "123456789";
  G.c37_razaoSocialDestinatario = "CLIENTE DE TESTE";
  G.c38_municipioDestinatario = "50308";
  G.c33_dataPagamento = EncodeDate(2024, 6, 5);
  if (C.Referencia) {
    G.c05_referencia.mes = "05";
    G.c05_referencia.ano = 2024;
    G.c05_referencia.parcela = 1;
  } else {
    // A period of -1 leaves the reference group out. The untouched value 0 would write it, as a
    // later test shows.
    G.c05_referencia.periodo = -1;
  }
  if (C.CamposExtras)
    for (int Codigo : {7, 12}) {
      TCampoExtraCollectionItem& Campo = G.c39_camposExtras.Acrescenta();
      Campo.codigo = Codigo;
      Campo.tipo = "T";
      Campo.valor = "Chave " + std::to_string(Codigo);
    }
  G.c42_identificadorGuia = "4321";
  G.numeroControle = "0000000001234567";
  // Adds the remaining value types. The main amounts above already supply types 11 and 21.
  if (C.TodosValores) {
    G.tipoGnre = TipoGnreMultiplosDocOrigem;
    G.valorTipo12 = Valor("10.00");
    G.valorTipo22 = Valor("10.00");
    G.valorTipo31 = Valor("3.10");
    G.valorTipo32 = Valor("3.20");
    G.valorTipo41 = Valor("4.10");
    G.valorTipo42 = Valor("4.20");
    G.valorTipo51 = Valor("5.10");
    G.valorTipo52 = Valor("5.20");
  }
}

// One alert per line, shown when a generation that should succeed fails.
std::string Alertas(const TGerador& Gerador) {
  std::string Texto;
  for (const std::string& A : Gerador.ListaDeAlertas) Texto += A + "\n";
  return Texto;
}

}  // namespace

// Each case is generated in both versions and validated inside a lot of the same version, since
// the schemas describe the whole lot message.
TEST(GNREW, GuiasDasDuasVersoesValidamNoLote) {
  for (const TCasoGuia& C : Casos)
    for (const TVersaoGNRE Versao : {ve100, ve200}) {
      SCOPED_TRACE(std::string(C.Nome) + (Versao == ve100 ? " 1.00" : " 2.00"));
      TGNRE G;
      Preenche(G, C);
      TGNREW W(G);
      W.Versao = Versao;
      EXPECT_TRUE(W.GeraXml()) << Alertas(W.Gerador);
      const std::string Xml = W.Gerador.ArquivoFormatoXML;
      EXPECT_EQ(ValidaGNRE(LoteGNRE(Xml, Versao == ve200),
                           Versao == ve100 ? "lote_gnre_v1.00.xsd" : "lote_gnre_v2.00.xsd"),
                "")
          << Xml;
      if (Versao == ve200) {
        for (const char* Tipo : {"11", "21", "31", "32", "41", "42", "51", "52", "12", "22"}) {
          const bool Esperado =
              C.TodosValores || std::string(Tipo) == "11" || std::string(Tipo) == "21";
          EXPECT_EQ(Xml.find("<valor tipo=\"" + std::string(Tipo) + "\">") != std::string::npos,
                    Esperado)
              << Tipo;
        }
        // 160.00 is the principal 150.00 plus the 10.00 of type 12. Type 22 also holds 10.00 and
        // types 31 to 52 hold more, but they do not enter the sum.
        EXPECT_NE(Xml.find(C.TodosValores ? "<valorGNRE>160.00</valorGNRE>"
                                          : "<valorGNRE>150.00</valorGNRE>"),
                  std::string::npos);
      }
    }
}

// The 2.00 lot takes guides of either layout, each marked with its version.
TEST(GNREW, LoteDaVersao200ComGuiaDaVersao100) {
  TGNRE G;
  Preenche(G, Casos[0]);
  TGNREW W(G);
  W.Versao = ve100;
  W.GeraXml();
  // Copied because the next GeraXml on the same writer replaces the text.
  std::string Guia100 = W.Gerador.ArquivoFormatoXML;
  // The replacement below overwrites 12 characters, exactly the length of this opening tag, so the
  // text must start with it.
  ASSERT_TRUE(Guia100.starts_with("<TDadosGNRE>"));
  Guia100.replace(0, 12, "<TDadosGNRE versao=\"1.00\">");
  W.Versao = ve200;
  W.GeraXml();
  const std::string Guia200 = W.Gerador.ArquivoFormatoXML;
  EXPECT_EQ(ValidaGNRE(LoteGNRE(Guia100 + Guia200, true), "lote_gnre_v2.00.xsd"), "");

  // Counter-check: with a receita of two digits in the 1.00 guide the lot must fail. This shows
  // that the schema really examines the older guide inside the 2.00 lot and does not just let it
  // through.
  const std::string Receita = "<c02_receita>100099</c02_receita>";
  const size_t Pos = Guia100.find(Receita);
  ASSERT_NE(Pos, std::string::npos);
  std::string ReceitaCurta = Guia100;
  ReceitaCurta.replace(Pos, Receita.size(), "<c02_receita>99</c02_receita>");
  EXPECT_NE(ValidaGNRE(LoteGNRE(ReceitaCurta + Guia200, true), "lote_gnre_v2.00.xsd"), "");
}

// A guide whose reference was never touched writes the group with period 0; only -1 suppresses it.
TEST(GNREW, ReferenciaIntocadaEscrevePeriodoZero) {
  const struct {
    TVersaoGNRE Versao;
    const char* Grupo;
  } Linhas[] = {{ve100, "<c05_referencia><periodo>0</periodo></c05_referencia>"},
                {ve200, "<referencia><periodo>0</periodo></referencia>"}};
  for (const auto& L : Linhas) {
    SCOPED_TRACE(L.Grupo);
    TGNRE G;
    TGNREW W(G);
    W.Versao = L.Versao;
    W.GeraXml();
    EXPECT_NE(W.Gerador.ArquivoFormatoXML.find(L.Grupo), std::string::npos);
    // Changed after W was built: the second generation must see it. The search text below ends
    // both c05_referencia and referencia tags, so one check serves both versions.
    G.c05_referencia.periodo = -1;
    W.GeraXml();
    EXPECT_EQ(W.Gerador.ArquivoFormatoXML.find("referencia>"), std::string::npos);
  }
}

// An untouched guide writes 0 as its origin document, and in 2.00 the type as two digits, "00".
// The version methods are called directly, so Versao is not needed.
TEST(GNREW, DocumentoDeOrigemInicial) {
  TGNRE G;
  TGNREW W(G);
  W.GeraXmlVersao100();
  EXPECT_NE(W.Gerador.ArquivoFormatoXML.find("<c04_docOrigem>0</c04_docOrigem>"),
            std::string::npos);
  W.GeraXmlVersao200();
  EXPECT_NE(W.Gerador.ArquivoFormatoXML.find("<documentoOrigem tipo=\"00\">0</documentoOrigem>"),
            std::string::npos);
}

// The sum starts from the principal, or from the total when the principal is zero, and then adds
// type 12: 0 and 150.00 with 10.00 give 160.00, while 100.00 and 150.00 with 10.00 give 110.00. If
// all are zero the element is not written.
TEST(GNREW, ValorGNRESomaDosValores) {
  const struct {
    const char *Principal, *Total, *Tipo12, *Esperado;
  } Linhas[] = {
      {"0", "150.00", "10.00", "<valorGNRE>160.00</valorGNRE>"},
      {"100.00", "150.00", "0", "<valorGNRE>100.00</valorGNRE>"},
      {"100.00", "150.00", "10.00", "<valorGNRE>110.00</valorGNRE>"},
      {"0", "0", "0", ""},
  };
  for (const auto& L : Linhas) {
    SCOPED_TRACE(L.Esperado);
    TGNRE G;
    G.c06_valorPrincipal = Valor(L.Principal);
    G.c10_valorTotal = Valor(L.Total);
    G.valorTipo12 = Valor(L.Tipo12);
    TGNREW W(G);
    W.GeraXmlVersao200();
    const std::string& Xml = W.Gerador.ArquivoFormatoXML;
    // An empty expectation means that the tag must be absent, not written with zero.
    if (*L.Esperado)
      EXPECT_NE(Xml.find(L.Esperado), std::string::npos) << Xml;
    else
      EXPECT_EQ(Xml.find("valorGNRE"), std::string::npos) << Xml;
  }
}

// A wrong check digit does not stop the writing: the document goes into the XML as given, GeraXml
// returns false and the alert names the field. Callers must look at the result, since the text
// alone seems complete.
TEST(GNREW, DocumentoInvalidoEscritoComAlerta) {
  const struct {
    int Tipo;
    const char *Documento, *Tag;
  } Linhas[] = {{1, "11222333000182", "<CNPJ>11222333000182</CNPJ>"},
                {2, "52998224720", "<CPF>52998224720</CPF>"}};
  for (const TVersaoGNRE Versao : {ve100, ve200})
    for (const auto& L : Linhas) {
      SCOPED_TRACE(L.Tag);
      TGNRE G;
      Preenche(G, Casos[0]);
      // Replaces only the issuer of a valid case, so exactly one alert is expected.
      G.c27_tipoIdentificacaoEmitente = L.Tipo;
      G.c03_idContribuinteEmitente = L.Documento;
      TGNREW W(G);
      W.Versao = Versao;
      EXPECT_FALSE(W.GeraXml());
      EXPECT_NE(W.Gerador.ArquivoFormatoXML.find(L.Tag), std::string::npos);
      // ASSERT, because the lines below index the list.
      ASSERT_EQ(W.Gerador.ListaDeAlertas.size(), 1u);
      EXPECT_NE(W.Gerador.ListaDeAlertas[0].find("Conteúdo inválido"), std::string::npos);
      EXPECT_NE(
          W.Gerador.ListaDeAlertas[0].find(L.Tipo == 1 ? "CNPJ(MF) Emitente" : "CPF Emitente"),
          std::string::npos);
    }
}
