#include "regras/fiscal/DistribuicaoDFe.h"

#include <gtest/gtest.h>

#include <stdexcept>

TEST(DistribuicaoDFe, LinhaDoResumo) {
  TresDFe R;
  R.chDFe = "35240511222333000181550010000012341000012345";
  R.CNPJCPF = "11222333000181";
  R.xNome = "Comércio de Peças São João Ltda";
  R.dhEmi = EncodeDate(2024, 5, 30);
  R.tpNF = nfSaida;
  R.vNF = Currency::DeTexto("1520.75");
  R.cSitDFe = sd3;
  const TLinhaDistribuicaoDFe L = LinhaDistribuicaoDFe(R);
  EXPECT_EQ(L.Codigo, 1234);
  EXPECT_EQ(L.Emissao, EncodeDate(2024, 5, 30));
  EXPECT_EQ(L.EntradaSaida, "S");
  EXPECT_EQ(L.NomeEmitente, R.xNome);
  EXPECT_EQ(L.CNPJEmitente, "11.222.333/0001-81");
  EXPECT_EQ(L.Valor, Currency::DeTexto("1520.75"));
  EXPECT_EQ(L.Chave, "3524.0511.2223.3300.0181.5500.1000.0012.3410.0001.2345");
  EXPECT_EQ(L.StatusDFe, "C");
  R.tpNF = nfEntrada;
  EXPECT_EQ(LinhaDistribuicaoDFe(R).EntradaSaida, "E");
}

TEST(DistribuicaoDFe, SituacoesEDocumentos) {
  const struct {
    TdfCSitNFe Situacao;
    const char* Letra;
  } Situacoes[] = {{sd1, "A"}, {sd2, "D"}, {sd3, "C"}, {sd4, "E"}};
  for (const auto& S : Situacoes) EXPECT_EQ(LetraSituacaoDFe(S.Situacao), S.Letra);
  EXPECT_TRUE(DocumentoDeNFeDistribuido(schresNFe));
  EXPECT_TRUE(DocumentoDeNFeDistribuido(schprocNFe));
  EXPECT_FALSE(DocumentoDeNFeDistribuido(schresEvento));
  EXPECT_FALSE(DocumentoDeNFeDistribuido(schprocEventoNFe));
  EXPECT_TRUE(DocumentoCompletoDFe("<?xml version=\"1.0\"?><nfeProc versao=\"4.00\">"));
  EXPECT_FALSE(DocumentoCompletoDFe("<resNFe versao=\"1.01\">"));
}

TEST(DistribuicaoDFe, Arquivos) {
  const std::string Chave = "3524.0511.2223.3300.0181.5500.1000.0012.3410.0001.2345";
  EXPECT_EQ(MontaCaminhoXMLNFeRecebida("/entrada", Chave),
            "/entrada/Recebidas/35240511222333000181550010000012341000012345-nfe.xml");
  EXPECT_TRUE(ChaveNFeRecebidaValida(std::string(44, '1')));
  EXPECT_FALSE(ChaveNFeRecebidaValida(std::string(43, '1')));
  EXPECT_FALSE(ChaveNFeRecebidaValida("../" + std::string(41, '1')));
  EXPECT_EQ(NumeroDaChaveDFe("123"), 0);
}

TEST(DistribuicaoDFe, Manifestacoes) {
  const struct {
    int Tipo, Codigo, Guardado;
    const char* Nome;
  } Tipos[] = {{3, 210200, 2, "Confirmação da Operação"},
               {4, 210210, 1, "Ciência da Emissão"},
               {5, 210220, 3, "Desconhecimento da Operação"},
               {6, 210240, 4, "Operação não Realizada"}};
  for (const auto& T : Tipos) {
    const TTipoManifestacaoDFe& M = ManifestacaoDFe(T.Tipo);
    EXPECT_EQ(M.CodigoEvento, T.Codigo);
    EXPECT_EQ(M.TipoGuardado, T.Guardado);
    EXPECT_STREQ(M.Nome, T.Nome);
  }
  EXPECT_THROW(ManifestacaoDFe(7), std::invalid_argument);
  for (int Status : {135, 136, 151, 155, 573}) EXPECT_TRUE(ManifestacaoRegistrada(128, Status)) << Status;
  EXPECT_FALSE(ManifestacaoRegistrada(128, 596));
  EXPECT_FALSE(ManifestacaoRegistrada(489, 135));
  // The event's 52 digits keep their last 44, as every key does.
  const std::string Evento = "210210" "35240511222333000181550010000012341000012345" "01";
  EXPECT_TRUE(ChaveEventoDFeValida(Evento));
  EXPECT_FALSE(ChaveEventoDFeValida(Evento.substr(1)));
  EXPECT_EQ(MontaCaminhoXMLEventoDFe("/entrada", Evento), "/entrada/Eventos/" + Evento.substr(8) + ".xml");
}
