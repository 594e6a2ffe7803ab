#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "nfse/providers/ABRASF/NFSeW_ABRASFv1.h"
#include "nfse/tables/VEZuNFSeXConversao.h"
#include "tests/nfse/providers/ABRASF/ComponenteABRASF.h"

using namespace NFSe;

namespace {

class EscritorABRASFv1 : public ComponenteABRASF {
protected:
  // The RPS of the note written by the family's writer of profile C, with
  // the provider's parameters, line-break text and the settings.
  std::string Escreve(TNFSe& Nota, const std::string& Parametros, const std::string& Quebra,
                      const std::vector<TAjusteEscritor>& Ajustes, std::string& Alertas) {
    TVEZuNFSeXProvider& P = Cidade(CidadeC100);
    P.PegaConfigGeral().QuebradeLinha = Quebra;
    P.PegaConfigGeral().Params.AtribuiParams(Parametros);
    TNFSeW_ABRASFv1 W(Nota, &P);
    W.ConfiguraParametros();
    for (const TAjusteEscritor& A : Ajustes) W.AplicaAjuste(A);
    W.GeraXml();
    Alertas = W.TextoAlertas();
    return W.TextoGerado();
  }
};

TEST_F(EscritorABRASFv1, CasosDoEscritor) {
  const struct {
    const char* Nome;
    std::string Parametros, Quebra;
    std::vector<TAjusteEscritor> Ajustes;
    std::function<void(TNFSe&)> Prepara;
    std::vector<std::string> Contem, NaoContem;
    std::string Alerta;  // a text the alerts must hold; empty: no alert at all
  } Casos[] = {
      {"identificador do perfil", "", "|", {}, [](TNFSe&) {},
       {"<Rps xmlns=\"http://www.abrasf.org.br/ABRASF/arquivos/nfse.xsd\"><InfRps "
        "id=\"Rps_123A\"><IdentificacaoRps><Numero>123</Numero><Serie>A</Serie><Tipo>1</Tipo>"
        "</IdentificacaoRps><DataEmissao>2024-03-15T10:20:30</DataEmissao>"},
       {}, ""},
      {"só identificação, data, valores e serviço", "", "|", {},
       [](TNFSe& N) {
         N.Tomador = TDadosTomador();
         N.Tomador.IdentificacaoTomador.InscricaoEstadual = "99";
       },
       {"</Servico><Prestador><Cnpj>11222333000181</Cnpj><InscricaoMunicipal>12345"
        "</InscricaoMunicipal></Prestador></InfRps>"},
       {"<Tomador", "<IntermediarioServico", "<ConstrucaoCivil"}, ""},
      {"sem regime especial, mesmo com a ocorrência 1", "", "|",
       {{"NrOcorrRegimeEspecialTributacao", 1}},
       [](TNFSe& N) { N.RegimeEspecialTributacao = TnfseRegimeEspecialTributacao::retNenhum; },
       {"</NaturezaOperacao><OptanteSimplesNacional>"}, {"RegimeEspecialTributacao"}, ""},
      {"regime especial preenchido", "", "|", {},
       [](TNFSe& N) {
         N.RegimeEspecialTributacao = TnfseRegimeEspecialTributacao::retEstimativa;
       },
       {"<RegimeEspecialTributacao>2</RegimeEspecialTributacao>"}, {}, ""},
      {"nunca escritos nos padrões", "", "|", {},
       [](TNFSe& N) {
         N.OutrasInformacoes = "outras";
         N.InformacoesComplementares = "complementares";
         N.Servico.Valores.ValorTotalRecebido = 90;
         N.Tomador.IdentificacaoTomador.InscricaoEstadual = "1234567";
       },
       {}, {"OutrasInformacoes", "InformacoesComplementares", "ValorTotalRecebido",
            "InscricaoEstadual"}, ""},
      {"serviço zero, deduções zero", "", "|", {},
       [](TNFSe& N) { N.Servico.Valores.ValorServicos = 0; },
       {"<Valores><ValorServicos>0.00</ValorServicos><IssRetido>2</IssRetido></Valores>"},
       {"ValorDeducoes"}, ""},
      {"alíquota 0,02", "", "|", {}, [](TNFSe& N) { N.Servico.Valores.Aliquota = 0.02; },
       {"<Aliquota>2.0000</Aliquota>"}, {}, ""},
      {"alíquota 2", "", "|", {}, [](TNFSe& N) { N.Servico.Valores.Aliquota = 2; },
       {"<Aliquota>2.0000</Aliquota>"}, {}, ""},
      {"alíquota com duas casas", "Aliquota2Casas:", "|", {},
       [](TNFSe& N) { N.Servico.Valores.Aliquota = 0.02; }, {"<Aliquota>2.00</Aliquota>"}, {},
       ""},
      {"alíquota dividida por 100", "", "|", {{"DivAliq100", true}},
       [](TNFSe& N) { N.Servico.Valores.Aliquota = 2; }, {"<Aliquota>0.0200</Aliquota>"}, {},
       ""},
      {"ISS retido na segunda posição", "", "|",
       {{"NrOcorrValorIssRetido1", -1}, {"NrOcorrValorIssRetido2", 0}},
       [](TNFSe& N) {
         N.Servico.Valores.ValorIssRetido = 5;
         N.Servico.Valores.ValorLiquidoNfse = 95;
       },
       {"<ValorLiquidoNfse>95.00</ValorLiquidoNfse><ValorIssRetido>5.00</ValorIssRetido>"
        "</Valores>"},
       {"</ValorIss><ValorIssRetido>"}, ""},
      {"tomador estrangeiro com CNPJ", "", "|", {},
       [](TNFSe& N) {
         N.Tomador.IdentificacaoTomador.CpfCnpj = "11222333000181";
         N.Tomador.Endereco.UF = "EX";
       },
       {"<Tomador><RazaoSocial>Cliente Exemplo</RazaoSocial><Endereco>"},
       {"IdentificacaoTomador"}, ""},
      {"tomador no exterior", "", "|", {},
       [](TNFSe& N) {
         N.Tomador.Endereco.CodigoMunicipio = "9999999";
         N.Tomador.Endereco.CodigoPais = 2496;
       },
       {"<CodigoMunicipio>9999999</CodigoMunicipio><Uf>SP</Uf><CodigoPais>2496</CodigoPais>"
        "<Cep>01001000</Cep>"},
       {}, ""},
      {"tomador no Brasil", "", "|", {},
       [](TNFSe& N) { N.Tomador.Endereco.CodigoPais = 1058; }, {"<Uf>SP</Uf><Cep>"},
       {"CodigoPais"}, ""},
      {"prestador com CPF", "", "|", {},
       [](TNFSe& N) { N.Prestador.IdentificacaoPrestador.CpfCnpj = "123.456.789-09"; },
       {"<Prestador><Cnpj>12345678909</Cnpj>"}, {"<Prestador><Cpf>"},
       "Tamanho menor que o mínimo permitido"},
      {"quebra de linha", "", "\n", {},
       [](TNFSe& N) { N.Servico.Discriminacao = "linha 1;linha 2"; },
       {"<Discriminacao>linha 1\nlinha 2</Discriminacao>"}, {";"}, ""},
      {"número do RPS com letras", "", "|", {},
       [](TNFSe& N) { N.IdentificacaoRps.Numero = "RPS-0042"; },
       {"<InfRps id=\"Rps_0042A\"><IdentificacaoRps><Numero>0042</Numero>"}, {}, ""},
      {"intermediário e obra", "", "|", {},
       [](TNFSe& N) {
         N.Intermediario.RazaoSocial = "Agencia";
         N.Intermediario.Identificacao.CpfCnpj = "11222333000181";
         N.ConstrucaoCivil.CodigoObra = "OB1";
         N.ConstrucaoCivil.Art = "ART9";
       },
       {"</Tomador><IntermediarioServico><RazaoSocial>Agencia</RazaoSocial><CpfCnpj><Cnpj>"
        "11222333000181</Cnpj></CpfCnpj></IntermediarioServico><ConstrucaoCivil><CodigoObra>"
        "OB1</CodigoObra><Art>ART9</Art></ConstrucaoCivil></InfRps>"},
       {}, ""},
  };
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Nome);
    TNFSe Nota;
    PreencheNota(Nota);
    Caso.Prepara(Nota);
    std::string Alertas;
    const std::string Xml = Escreve(Nota, Caso.Parametros, Caso.Quebra, Caso.Ajustes, Alertas);
    for (const std::string& T : Caso.Contem)
      EXPECT_NE(Xml.find(T), std::string::npos) << T << "\n" << Xml;
    for (const std::string& T : Caso.NaoContem)
      EXPECT_EQ(Xml.find(T), std::string::npos) << T << "\n" << Xml;
    if (Caso.Alerta.empty())
      EXPECT_EQ(Alertas, "");
    else
      EXPECT_NE(Alertas.find(Caso.Alerta), std::string::npos) << Alertas;
  }
}

TEST_F(EscritorABRASFv1, AjustesPorNome) {
  EXPECT_TRUE(TNFSeW_ABRASFv1::ExisteAjuste("NrOcorrValorIssRetido2"));
  EXPECT_TRUE(TNFSeW_ABRASFv1::ExisteAjuste("FormatoAliq"));
  EXPECT_FALSE(TNFSeW_ABRASFv1::ExisteAjuste("NrOcorrIncentivoFiscal"));
  TNFSe Nota;
  TNFSeW_ABRASFv1 W(Nota, &Cidade(CidadeC100));
  W.ConfiguraParametros();
  EXPECT_EQ(W.NrOcorrInscricaoEstadualTomador, -1);
  EXPECT_EQ(W.NrOcorrNaturezaOperacao, 1);
  EXPECT_THROW(W.AplicaAjuste({"NrOcorrStatus", true}), std::exception);
  EXPECT_THROW(W.AplicaAjuste({"TagTomador", std::string("TomadorServico")}), std::exception);
  W.AplicaAjuste({"NrOcorrStatus", -1});
  EXPECT_EQ(W.NrOcorrStatus, -1);
}

}  // namespace
