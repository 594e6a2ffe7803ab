/*
 * Checks the two directions of a note's XML without sending a request: GeraXml writes the RPS from
 * a filled note, and LeXml fills a note from the mirror of an issued NFS-e. The written side is
 * compared with a hand-made file and then field by field through small changes to a standard note.
 * The read side starts from one mirror fixture, read whole once and then with one element replaced
 * at a time, to pin down the defaults for absent or unknown values.
 */
#include <string>

#include <gtest/gtest.h>

#include "nfse/core/NFSeException.h"
#include "nfse/tables/TextoXml.h"
#include "tests/nfse/providers/AmbienteISSCambe.h"

using namespace NFSe;

namespace {
namespace TesteISSCambeLayout {

const std::string Fixtures = std::string(KV_PASTA_FIXTURES) + "/nfse/ISSCambe/";

class LayoutISSCambe : public AmbienteISSCambe {
protected:
  TArvoreXml Escreve(TNotaFiscal& Nota) {
    Nota.GeraXml();
    return TArvoreXml::Le(Nota.XmlRps);
  }
  static std::string Campo(const TArvoreXml& Rps, const char* Grupo, const char* Nome) {
    return Rps.Raiz().Filho(Grupo).Filho(Nome).Texto();
  }
  // The mirror fixture with one element's text replaced.
  static std::string Espelho(const std::string& De = {}, const std::string& Para = {}) {
    std::string Texto = LeArquivo(Fixtures + "espelho.xml");
    if (!De.empty()) {
      // Only the first occurrence is replaced. A text that is not found is reported and the mirror
      // left as it is, because replace at npos would throw.
      const size_t P = Texto.find(De);
      EXPECT_NE(P, std::string::npos) << De;
      if (P != std::string::npos) Texto.replace(P, De.size(), Para);
    }
    return Texto;
  }
  // The result refers to the note just added and is valid only until the next call, which clears
  // the collection first.
  TNFSe& Le(const std::string& Texto) {
    C->NotasFiscais().Clear();
    TNotaFiscal& Nota = C->NotasFiscais().AdicionaNota();
    EXPECT_TRUE(Nota.LeXml(Texto));
    return Nota.NFSe;
  }
};

TEST_F(LayoutISSCambe, RpsIgualAoArquivoEscritoAMao) {
  TNotaFiscal& Nota = NovaNota();
  Nota.GeraXml();
  // The fixture is indented for reading and the generated XML is not, so the blanks between tags
  // are removed before the exact comparison.
  EXPECT_EQ(Nota.XmlRps, RemoveEspacosEntreTags(LeArquivo(Fixtures + "rps-15.xml")));
  EXPECT_EQ(Nota.Alertas, "");
}

TEST_F(LayoutISSCambe, SemNumeroDoRpsNaoHaGrupoRps) {
  TNotaFiscal& Nota = NovaNota("");
  const TArvoreXml Rps = Escreve(Nota);
  // A child that does not exist tests as false, so the absence of the group can be checked
  // directly.
  EXPECT_FALSE(Rps.Raiz().Filho("RPS"));
  for (const char* Grupo : {"dadosPrestador", "dadosTomador", "demaisDados"}) {
    SCOPED_TRACE(Grupo);
    EXPECT_TRUE(Rps.Raiz().Filho(Grupo));
  }
  EXPECT_EQ(Rps.Raiz().Namespace(), "");
  EXPECT_EQ(Rps.Raiz().Atributo("Id"), "");
}

// The rows show conversions that lose information: the rates 0.05 and 5 both come out as 5.0000,
// exempt and immune both become ISSDevido 5, and incentivoFiscal stays false even when the note
// says yes.
TEST_F(LayoutISSCambe, CamposConvertidos) {
  const struct {
    const char* Caso;
    // Lambdas without captures convert to plain function pointers, so each row can carry its own
    // change to the note.
    void (*Ajusta)(TNFSe&);
    const char* Grupo;
    const char* Campo;
    const char* Esperado;
  } Casos[] = {
      {"aliquota 0.05", [](TNFSe& N) { N.Servico.Valores.Aliquota = 0.05; }, "demaisDados",
       "aliquota", "5.0000"},
      {"aliquota 5", [](TNFSe& N) { N.Servico.Valores.Aliquota = 5; }, "demaisDados", "aliquota",
       "5.0000"},
      {"isenta", [](TNFSe& N) { N.SituacaoTrib = TSituacaoTrib::tsIsenta; }, "demaisDados",
       "ISSDevido", "5"},
      {"imune", [](TNFSe& N) { N.SituacaoTrib = TSituacaoTrib::tsImune; }, "demaisDados",
       "ISSDevido", "5"},
      {"fora do municipio", [](TNFSe& N) { N.SituacaoTrib = TSituacaoTrib::tsOutroMunicipio; },
       "demaisDados", "ISSDevido", "4"},
      {"pessoa fisica", [](TNFSe& N) { N.Tomador.IdentificacaoTomador.Tipo = TTipoPessoa::tpPF; },
       "dadosTomador", "tipoTomador", "3"},
      {"estrangeiro",
       [](TNFSe& N) { N.Tomador.IdentificacaoTomador.Tipo = TTipoPessoa::tpPJforaPais; },
       "dadosTomador", "tipoTomador", "5"},
      {"simples nacional", [](TNFSe& N) { N.OptanteSimplesNacional = TnfseSimNao::snSim; },
       "demaisDados", "optanteSimplesNacional", "true"},
      {"cep com hifen", [](TNFSe& N) { N.Tomador.Endereco.CEP = "01310-100"; }, "dadosTomador",
       "tomadorCEP", "01310100"},
      {"incentivo fixo", [](TNFSe& N) { N.IncentivadorCultural = TnfseSimNao::snSim; },
       "demaisDados", "incentivoFiscal", "false"},
  };
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Caso);
    // Each row starts from a fresh note, otherwise the change of one row would still be there in
    // the next.
    C->NotasFiscais().Clear();
    TNotaFiscal& Nota = NovaNota();
    Caso.Ajusta(Nota.NFSe);
    EXPECT_EQ(Campo(Escreve(Nota), Caso.Grupo, Caso.Campo), Caso.Esperado);
  }
}

TEST_F(LayoutISSCambe, DescricaoGuardaEspacosEQuebras) {
  // With this option on, the double blank in the description must survive all the same.
  C->Configuracoes().Geral().RetirarEspacos = true;
  TNotaFiscal& Nota = NovaNota();
  Nota.NFSe.Servico.Discriminacao = "Dois  brancos\nsegunda linha";
  Nota.GeraXml();
  EXPECT_NE(Nota.XmlRps.find("Dois  brancos"), std::string::npos) << Nota.XmlRps;
  const TArvoreXml Rps = TArvoreXml::Le(Nota.XmlRps);
  // The line break goes in as a single LF and is read back as CR LF.
  EXPECT_EQ(Campo(Rps, "demaisDados", "servicoDiscriminacao"), "Dois  brancos\r\nsegunda linha");
}

TEST_F(LayoutISSCambe, EspelhoDaNFSe) {
  const TNFSe& N = Le(Espelho());
  EXPECT_EQ(N.Numero, "321");
  EXPECT_EQ(N.CodigoVerificacao, "AB12CD");
  EXPECT_EQ(N.Link, "https://nfse.cambe.teste/imprime?n=321&c=AB12CD");
  EXPECT_EQ(N.DataEmissao, EncodeDate(2024, 3, 5) + EncodeTime(10, 20, 30, 0));
  // The mirror gives only a month and a year, so the period becomes the first day of that month.
  EXPECT_EQ(N.Competencia, EncodeDate(2024, 3, 1));
  EXPECT_EQ(N.dhRecebimento, AgoraCambe);
  EXPECT_EQ(N.SituacaoNfse, TStatusNFSe::snNormal);
  EXPECT_EQ(N.NfseSubstituidora, "400");
  EXPECT_EQ(N.NfseSubstituida, "300");

  const TDadosPrestador& P = N.Prestador;
  EXPECT_EQ(P.IdentificacaoPrestador.InscricaoMunicipal, "123456");
  EXPECT_EQ(P.IdentificacaoPrestador.CpfCnpj, "98765432000198");
  EXPECT_EQ(P.RazaoSocial, "Prestadora Cambe Ltda");
  EXPECT_EQ(P.NomeFantasia, "Prestadora");
  EXPECT_EQ(P.Endereco.Endereco, "Avenida Brasil");
  EXPECT_EQ(P.Endereco.Numero, "500");
  EXPECT_EQ(P.Endereco.Complemento, "Loja 1");
  EXPECT_EQ(P.Endereco.Bairro, "Jardim Ana");
  EXPECT_EQ(P.Endereco.CEP, "86180000");
  EXPECT_EQ(P.Endereco.CodigoMunicipio, "4103701");
  EXPECT_EQ(P.Endereco.xMunicipio, "Cambé");
  EXPECT_EQ(P.Endereco.UF, "PR");  // from the city table: the element is empty
  EXPECT_EQ(P.Contato.Telefone, "4332221100");
  EXPECT_EQ(P.Contato.Email, "p@teste.com.br");

  const TDadosTomador& T = N.Tomador;
  EXPECT_EQ(T.IdentificacaoTomador.Tipo, TTipoPessoa::tpPF);
  EXPECT_EQ(T.IdentificacaoTomador.CpfCnpj, "12345678909");
  EXPECT_EQ(T.IdentificacaoTomador.InscricaoEstadual, "ISENTO");
  EXPECT_EQ(T.IdentificacaoTomador.InscricaoMunicipal, "778899");
  EXPECT_EQ(T.RazaoSocial, "Maria Silva");
  EXPECT_EQ(T.Endereco.Endereco, "Rua Dois");
  EXPECT_EQ(T.Endereco.Numero, "20");
  EXPECT_EQ(T.Endereco.Complemento, "Casa");
  EXPECT_EQ(T.Endereco.Bairro, "Vila Nova");
  EXPECT_EQ(T.Endereco.CEP, "86181000");
  EXPECT_EQ(T.Endereco.CodigoMunicipio, "4103701");
  EXPECT_EQ(T.Endereco.xMunicipio, "Cambé");
  EXPECT_EQ(T.Endereco.UF, "PR");
  EXPECT_EQ(T.Endereco.CodigoPais, 1058);
  EXPECT_EQ(T.Contato.Email, "m@teste.com.br");

  const TDadosServico& S = N.Servico;
  EXPECT_EQ(N.OptanteSimplesNacional, TnfseSimNao::snSim);
  EXPECT_EQ(N.IncentivadorCultural, TnfseSimNao::snNao);
  EXPECT_EQ(S.ItemListaServico, "01.07");
  EXPECT_EQ(S.Discriminacao, "Linha um\r\nLinha dois");
  EXPECT_EQ(N.ValoresNfse.ValorLiquidoNfse, 1000.5);
  // The amounts fit together: 1000.5 of services less 100.5 of deductions leave a base of 900, and
  // 5% of that is 45.
  EXPECT_EQ(N.ValoresNfse.BaseCalculo, 900);
  EXPECT_EQ(N.ValoresNfse.Aliquota, 5);
  EXPECT_EQ(N.ValoresNfse.ValorIss, 45);
  const TValores& V = S.Valores;
  EXPECT_EQ(V.ValorDeducoes, 100.5);
  EXPECT_EQ(V.ValorServicos, 1000.5);
  EXPECT_EQ(V.BaseCalculo, 900);
  EXPECT_EQ(V.Aliquota, 5);
  EXPECT_EQ(V.ValorIss, 45);
  EXPECT_EQ(V.ValorIr, 15);
  EXPECT_EQ(V.ValorPis, 6.5);
  EXPECT_EQ(V.ValorCofins, 30);
  EXPECT_EQ(V.ValorCsll, 10);
  EXPECT_EQ(V.ValorInss, 1);
  EXPECT_EQ(V.IssRetido, TnfseSituacaoTributaria::stRetencao);
  // The sum of the five federal amounts above: 15 + 6.5 + 30 + 10 + 1 = 62.5.
  EXPECT_DOUBLE_EQ(V.RetencoesFederais, 62.5);
  // 1000.5 - 62.5 = 938. The 45 of ISS is not part of the difference, and ValoresNfse keeps its
  // own net value of 1000.5.
  EXPECT_EQ(V.ValorLiquidoNfse, 938);
  EXPECT_EQ(V.ValorTotalNotaFiscal, 1000.5);
  EXPECT_EQ(S.CodigoMunicipio, "4106902");
  EXPECT_EQ(S.MunicipioIncidencia, 4106902);
  EXPECT_EQ(N.OutrasInformacoes, "Obs um\r\nObs dois");
  // The mirror has ISSDevido 5, which is read as immune. Since exempt is written as 5 too, an
  // exempt note does not come back as exempt.
  EXPECT_EQ(N.SituacaoTrib, TSituacaoTrib::tsImune);
  EXPECT_EQ(N.OrgaoGerador.CodigoMunicipio, "4103701");
  EXPECT_EQ(N.OrgaoGerador.Uf, "PR");
}

TEST_F(LayoutISSCambe, CodigosEAusenciasDoEspelho) {
  const struct {
    const char* Caso;
    const char* De;
    const char* Para;
    bool (*Confere)(const TNFSe&);
  } Casos[] = {
      {"tipoTomador ausente", "<tipoTomador>3</tipoTomador>", "",
       [](const TNFSe& N) {
         // Default when the type of the taker is absent; the row after it does the same for an
         // unknown ISSDevido, which falls back to taxed at the provider.
         return N.Tomador.IdentificacaoTomador.Tipo == TTipoPessoa::tpPJdoMunicipio;
       }},
      {"ISSDevido desconhecido", "<ISSDevido>5</ISSDevido>", "<ISSDevido>9</ISSDevido>",
       [](const TNFSe& N) { return N.SituacaoTrib == TSituacaoTrib::tsTributadaNoPrestador; }},
      {"ISSRetido false", "<valorLiquidoNFSe>", "<ISSRetido>false</ISSRetido><valorLiquidoNFSe>",
       [](const TNFSe& N) {
         // The element is inserted in front of valorLiquidoNFSe, by replacing that opening tag
         // with itself preceded by ISSRetido.
         return N.Servico.Valores.IssRetido == TnfseSituacaoTributaria::stNormal;
       }},
      {"ISSRetido FALSE", "<valorLiquidoNFSe>", "<ISSRetido>FALSE</ISSRetido><valorLiquidoNFSe>",
       [](const TNFSe& N) {
         // The comparison is case-sensitive: FALSE in capitals is not taken as false and counts as
         // retained.
         return N.Servico.Valores.IssRetido == TnfseSituacaoTributaria::stRetencao;
       }},
      {"so o ano", "<mesCompetencia>3</mesCompetencia>", "",
       [](const TNFSe& N) { return N.Competencia == 0; }},
      {"mes nao numerico", "<mesCompetencia>3</mesCompetencia>",
       "<mesCompetencia>mar</mesCompetencia>", [](const TNFSe& N) { return N.Competencia == 0; }},
      {"mes 12", "<mesCompetencia>3</mesCompetencia>", "<mesCompetencia>12</mesCompetencia>",
       [](const TNFSe& N) { return N.Competencia == EncodeDate(2024, 12, 1); }},
      {"sem municipioPrestacao", "<municipioPrestacao>4106902</municipioPrestacao>", "",
       [](const TNFSe& N) { return N.Servico.CodigoMunicipio.empty(); }},
      {"municipioIncidencia vazio", "<municipioIncidencia>4106902</municipioIncidencia>",
       "<municipioIncidencia/>", [](const TNFSe& N) { return N.Servico.MunicipioIncidencia == 0; }},
      {"municipioIncidencia texto", "<municipioIncidencia>4106902</municipioIncidencia>",
       "<municipioIncidencia>abc</municipioIncidencia>",
       [](const TNFSe& N) { return N.Servico.MunicipioIncidencia == 0; }},
  };
  // Where the month is absent or not a number the period is expected to be 0, the empty date, and
  // a municipioIncidencia that is empty or not a number gives 0 as well. Removing
  // municipioPrestacao leaves the city code empty, although municipioIncidencia is still there.
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Caso);
    EXPECT_TRUE(Caso.Confere(Le(Espelho(Caso.De, Caso.Para))));
  }
}

TEST_F(LayoutISSCambe, RpsNaoELido) {
  TNotaFiscal& Nota = NovaNota();
  Nota.GeraXml();
  // Copied first, so that the text being read is not a member of the note that reads it.
  const std::string Rps = Nota.XmlRps;
  ASSERT_TRUE(Nota.LeXml(Rps));
  // LeXml accepts the RPS and returns true but takes nothing from it: the taker is still the one
  // set by NovaNota, and dhRecebimento stays 0, whereas reading a mirror sets it to the current
  // time.
  EXPECT_EQ(Nota.NFSe.Tomador.RazaoSocial, "Tomadora & Filhos");
  EXPECT_EQ(Nota.NFSe.Numero, "");
  EXPECT_EQ(Nota.NFSe.dhRecebimento, 0);
}

TEST_F(LayoutISSCambe, TextoVazioLevanta) {
  TNotaFiscal& Nota = C->NotasFiscais().AdicionaNota();
  try {
    Nota.LeXml("");
    // Reached only if nothing was thrown. FAIL ends the test by returning, so the catch below does
    // not swallow it.
    FAIL();
  } catch (const EVEZuNFSeException& E) {
    EXPECT_STREQ(E.what(), "Arquivo xml não carregado.");
  }
}

}  // namespace TesteISSCambeLayout
}  // namespace
