#include <functional>
#include <string>
#include <tuple>

#include <gtest/gtest.h>

#include "nfse/providers/ABRASF/NFSeR_ABRASFv1.h"
#include "platform/base/DataHora.h"
#include "tests/nfse/providers/ABRASF/ComponenteABRASF.h"

using namespace NFSe;

namespace {
namespace TesteLeitorABRASFv1 {

const std::string NS1 = "http://www.abrasf.org.br/ABRASF/arquivos/nfse.xsd";

std::string Escapado(std::string Texto) {
  std::string R;
  for (char C : Texto) {
    if (C == '<') R += "&lt;";
    else if (C == '>') R += "&gt;";
    else if (C == '&') R += "&amp;";
    else R += C;
  }
  return R;
}

// The cancellation group of a returned note, with the confirmation's inner
// part given.
std::string Cancelamento(const std::string& Confirmacao) {
  return "<NfseCancelamento><Confirmacao><Pedido><InfPedidoCancelamento><IdentificacaoNfse>"
         "<Numero>7</Numero><Cnpj>11222333000181</Cnpj><InscricaoMunicipal>12345"
         "</InscricaoMunicipal><CodigoMunicipio>3550308</CodigoMunicipio></IdentificacaoNfse>"
         "<CodigoCancelamento>2</CodigoCancelamento></InfPedidoCancelamento></Pedido>" +
         Confirmacao + "</Confirmacao></NfseCancelamento>";
}

class LeitorABRASFv1 : public ComponenteABRASF {
protected:
  void SetUp() override {
    ComponenteABRASF::SetUp();
    Cidade(CidadeC100);
  }
  // The text read by the family's reader into the note; answers its result.
  bool Le(const std::string& Xml, TNFSe& Nota, TTipoXmlNFSe& Tipo) {
    TNFSeR_ABRASFv1 R(Nota, &C->ProvedorSelecionado());
    R.ConfiguraParametros();
    R.Arquivo = Xml;
    const bool Lido = R.LeXml();
    Tipo = R.tpXML;
    return Lido;
  }
};

TEST_F(LeitorABRASFv1, CasosDoLeitor) {
  const std::string Simples = NfseV1("7", "123");
  const struct {
    const char* Nome;
    std::string Xml;
    TTipoXmlNFSe Tipo;
    std::function<void(const TNFSe&)> Confere;
  } Casos[] = {
      {"CompNfse", "<CompNfse xmlns=\"" + NS1 + "\">" + Simples + "</CompNfse>",
       TTipoXmlNFSe::txmlNFSe,
       [](const TNFSe& N) {
         EXPECT_EQ(N.Numero, "7");
         EXPECT_EQ(N.CodigoVerificacao, "CV7");
         EXPECT_EQ(N.IdentificacaoRps.Numero, "123");
         EXPECT_EQ(FormatDateTime("yyyy-mm-dd hh:nn:ss", N.DataEmissao), "2024-03-15 10:21:00");
         EXPECT_EQ(N.Prestador.RazaoSocial, "Prestador & Filhos");
         EXPECT_EQ(N.OrgaoGerador.CodigoMunicipio, "3550308");
         EXPECT_EQ(N.SituacaoNfse, TStatusNFSe::snNormal);
       }},
      {"tcCompNfse", "<Resposta><tcCompNfse>" + Simples + "</tcCompNfse></Resposta>",
       TTipoXmlNFSe::txmlNFSe,
       [](const TNFSe& N) {
         EXPECT_EQ(N.Numero, "7");
         EXPECT_EQ(N.Prestador.IdentificacaoPrestador.CpfCnpj, "11222333000181");
       }},
      {"Nfse sozinha", Simples, TTipoXmlNFSe::txmlNFSe,
       [](const TNFSe& N) {
         EXPECT_EQ(N.Numero, "7");
         EXPECT_EQ(N.Servico.ItemListaServico, "01.01");
       }},
      {"NFS-e escapada dentro de outro elemento",
       "<outputXML>" + Escapado("<CompNfse>" + Simples + "</CompNfse>") + "</outputXML>",
       TTipoXmlNFSe::txmlNFSe, [](const TNFSe& N) { EXPECT_EQ(N.Numero, "7"); }},
      {"LinkPdf",
       NfseV1("7", "123", "<ValorServicos>1.00</ValorServicos>", "11222333000181",
              "<LinkPdf>https://nfse.cidade.gov.br/pdf?n=7&amp;amp;c=CV7</LinkPdf>"),
       TTipoXmlNFSe::txmlNFSe,
       [](const TNFSe& N) { EXPECT_EQ(N.Link, "https://nfse.cidade.gov.br/pdf?n=7&c=CV7"); }},
      {"alíquota em fração",
       NfseV1("7", "", "<ValorServicos>100.00</ValorServicos><Aliquota>0.05</Aliquota>"),
       TTipoXmlNFSe::txmlNFSe,
       [](const TNFSe& N) { EXPECT_DOUBLE_EQ(N.Servico.Valores.Aliquota, 5); }},
      {"alíquota em percentual",
       NfseV1("7", "", "<ValorServicos>100.00</ValorServicos><Aliquota>5</Aliquota>"),
       TTipoXmlNFSe::txmlNFSe,
       [](const TNFSe& N) { EXPECT_DOUBLE_EQ(N.Servico.Valores.Aliquota, 5); }},
      {"ISS retido sem o valor",
       NfseV1("7", "",
              "<ValorServicos>1000.00</ValorServicos><ValorPis>6.50</ValorPis><IssRetido>1"
              "</IssRetido><ValorIss>20.00</ValorIss><OutrasRetencoes>3.00</OutrasRetencoes>"
              "<DescontoCondicionado>10.00</DescontoCondicionado>"),
       TTipoXmlNFSe::txmlNFSe,
       [](const TNFSe& N) {
         const TValores& V = N.Servico.Valores;
         EXPECT_EQ(V.IssRetido, TnfseSituacaoTributaria::stRetencao);
         EXPECT_DOUBLE_EQ(V.ValorIssRetido, 20);
         EXPECT_DOUBLE_EQ(V.RetencoesFederais, 6.5);
         EXPECT_DOUBLE_EQ(V.ValorLiquidoNfse, 1000 - 20 - 6.5 - 3 - 10);
         EXPECT_DOUBLE_EQ(V.ValorTotalNotaFiscal, 990);
       }},
      {"líquido da própria nota",
       NfseV1("7", "",
              "<ValorServicos>1000.00</ValorServicos><IssRetido>1</IssRetido><ValorIss>80.00"
              "</ValorIss><ValorLiquidoNfse>990.00</ValorLiquidoNfse>"),
       TTipoXmlNFSe::txmlNFSe,
       [](const TNFSe& N) { EXPECT_DOUBLE_EQ(N.Servico.Valores.ValorLiquidoNfse, 990); }},
      {"CNPJ de 12 dígitos",
       NfseV1("7", "", "<ValorServicos>1.00</ValorServicos>", "222333000181"),
       TTipoXmlNFSe::txmlNFSe,
       [](const TNFSe& N) {
         EXPECT_EQ(N.Prestador.IdentificacaoPrestador.CpfCnpj, "00222333000181");
       }},
      {"cancelada com InfConfirmacaoCancelamento",
       "<CompNfse>" + Simples +
           Cancelamento("<InfConfirmacaoCancelamento><Sucesso>true</Sucesso><DataHora>"
                        "2024-03-20T08:15:00</DataHora></InfConfirmacaoCancelamento>") +
           "</CompNfse>",
       TTipoXmlNFSe::txmlNFSe,
       [](const TNFSe& N) {
         EXPECT_EQ(N.SituacaoNfse, TStatusNFSe::snCancelado);
         EXPECT_TRUE(N.NfseCancelamento.Sucesso);
         EXPECT_EQ(N.NfseCancelamento.Pedido.IdentificacaoNfse.Numero, "7");
         EXPECT_EQ(N.NfseCancelamento.Pedido.CodigoCancelamento, "2");
       }},
      {"cancelada só com DataHoraCancelamento",
       "<CompNfse>" + Simples +
           Cancelamento("<DataHoraCancelamento>2024-03-20T08:15:00</DataHoraCancelamento>") +
           "</CompNfse>",
       TTipoXmlNFSe::txmlNFSe,
       [](const TNFSe& N) {
         EXPECT_EQ(N.SituacaoNfse, TStatusNFSe::snCancelado);
         EXPECT_EQ(FormatDateTime("yyyy-mm-dd hh:nn", N.NfseCancelamento.DataHora),
                   "2024-03-20 08:15");
       }},
      {"substituída",
       "<CompNfse>" + Simples +
           "<NfseSubstituicao><SubstituicaoNfse><NfseSubstituidora>8</NfseSubstituidora>"
           "</SubstituicaoNfse></NfseSubstituicao></CompNfse>",
       TTipoXmlNFSe::txmlNFSe, [](const TNFSe& N) { EXPECT_EQ(N.NfseSubstituidora, "8"); }},
      {"RPS sem tomador",
       "<Rps><InfRps><IdentificacaoRps><Numero>5</Numero><Serie>A</Serie><Tipo>1</Tipo>"
       "</IdentificacaoRps><Servico><Valores><ValorServicos>1.00</ValorServicos></Valores>"
       "</Servico><Prestador><Cnpj>11222333000181</Cnpj></Prestador></InfRps></Rps>",
       TTipoXmlNFSe::txmlRPS,
       [](const TNFSe& N) {
         EXPECT_EQ(N.IdentificacaoRps.Numero, "5");
         EXPECT_EQ(N.Prestador.IdentificacaoPrestador.CpfCnpj, "11222333000181");
         EXPECT_EQ(N.Tomador.IdentificacaoTomador.CpfCnpj, "");
         EXPECT_EQ(N.Tomador.RazaoSocial, "");
       }},
      {"nem NFS-e nem RPS", "<Outro><Numero>5</Numero></Outro>", TTipoXmlNFSe::txmlRPS,
       [](const TNFSe& N) {
         EXPECT_EQ(N.Numero, "");
         EXPECT_EQ(N.IdentificacaoRps.Numero, "");
       }},
  };
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Nome);
    TNFSe Nota;
    TTipoXmlNFSe Tipo = TTipoXmlNFSe::txmlEvento;
    EXPECT_TRUE(Le(Caso.Xml, Nota, Tipo));
    EXPECT_EQ(Tipo, Caso.Tipo);
    Caso.Confere(Nota);
  }
}

TEST_F(LeitorABRASFv1, SemLinkUsaOModelo) {
  C->ProvedorSelecionado().PegaConfigWebServices().Producao.LinkURL =
      "https://nfse.cidade.gov.br/ver?n=%NumeroNFSe%";
  TNFSe Nota;
  TTipoXmlNFSe Tipo;
  ASSERT_TRUE(Le(NfseV1("7", "123"), Nota, Tipo));
  EXPECT_NE(Nota.Link.find("https://nfse.cidade.gov.br/ver?n="), std::string::npos) << Nota.Link;
}

TEST_F(LeitorABRASFv1, IdaEVolta) {
  C->Configuracoes().Geral().RetirarAcentos = false;
  TNFSe Escrita;
  PreencheNota(Escrita);
  TValores& V = Escrita.Servico.Valores;
  V.ValorDeducoes = 2;
  V.ValorPis = 1.1;
  V.ValorCofins = 2.2;
  V.ValorInss = 3.3;
  V.ValorIr = 4.4;
  V.ValorCsll = 5.5;
  V.OutrasRetencoes = 0.5;
  V.ValorIss = 5;
  V.ValorIssRetido = 5;
  V.BaseCalculo = 98;
  V.Aliquota = 5;
  V.DescontoCondicionado = 1;
  V.DescontoIncondicionado = 2;
  V.IssRetido = TnfseSituacaoTributaria::stRetencao;
  V.ValorLiquidoNfse = 100 - 16.5 - 0.5 - 5 - 2 - 1;
  Escrita.Servico.CodigoCnae = "620150";
  Escrita.Servico.CodigoTributacaoMunicipio = "0101";
  Escrita.RegimeEspecialTributacao = TnfseRegimeEspecialTributacao::retMicroempresaMunicipal;
  Escrita.OptanteSimplesNacional = TnfseSimNao::snSim;
  Escrita.Tomador.IdentificacaoTomador.InscricaoMunicipal = "998";
  Escrita.Tomador.Endereco.Complemento = "Sala 2";
  Escrita.Tomador.Contato.Telefone = "1133334444";
  Escrita.Tomador.Contato.Email = "a@b.com";
  Escrita.Intermediario.RazaoSocial = "Intermediador";
  Escrita.Intermediario.Identificacao.CpfCnpj = "11222333000181";
  Escrita.Intermediario.Identificacao.InscricaoMunicipal = "77";
  Escrita.ConstrucaoCivil.CodigoObra = "OB1";
  Escrita.ConstrucaoCivil.Art = "ART1";
  Escrita.RpsSubstituido.Numero = "100";
  Escrita.RpsSubstituido.Serie = "B";
  const std::string Xml = RpsDe(Escrita);

  TNFSe Lida;
  TTipoXmlNFSe Tipo;
  ASSERT_TRUE(Le(Xml, Lida, Tipo));
  ASSERT_EQ(Tipo, TTipoXmlNFSe::txmlRPS);
  EXPECT_EQ(Lida.IdentificacaoRps.Numero, "123");
  EXPECT_EQ(Lida.IdentificacaoRps.Serie, "A");
  EXPECT_EQ(Lida.IdentificacaoRps.Tipo, Escrita.IdentificacaoRps.Tipo);
  EXPECT_EQ(Lida.DataEmissao, Escrita.DataEmissao);
  EXPECT_EQ(Lida.NaturezaOperacao, Escrita.NaturezaOperacao);
  EXPECT_EQ(Lida.StatusRps, Escrita.StatusRps);
  EXPECT_EQ(Lida.RpsSubstituido.Numero, "100");
  EXPECT_EQ(Lida.RpsSubstituido.Serie, "B");
  const TValores& L = Lida.Servico.Valores;
  for (const auto& [Nome, A, B] :
       {std::tuple{"ValorServicos", L.ValorServicos, V.ValorServicos},
        std::tuple{"ValorDeducoes", L.ValorDeducoes, V.ValorDeducoes},
        std::tuple{"ValorPis", L.ValorPis, V.ValorPis},
        std::tuple{"ValorCofins", L.ValorCofins, V.ValorCofins},
        std::tuple{"ValorInss", L.ValorInss, V.ValorInss},
        std::tuple{"ValorIr", L.ValorIr, V.ValorIr},
        std::tuple{"ValorCsll", L.ValorCsll, V.ValorCsll},
        std::tuple{"ValorIss", L.ValorIss, V.ValorIss},
        std::tuple{"ValorIssRetido", L.ValorIssRetido, V.ValorIssRetido},
        std::tuple{"OutrasRetencoes", L.OutrasRetencoes, V.OutrasRetencoes},
        std::tuple{"BaseCalculo", L.BaseCalculo, V.BaseCalculo},
        std::tuple{"Aliquota", L.Aliquota, V.Aliquota},
        std::tuple{"ValorLiquidoNfse", L.ValorLiquidoNfse, V.ValorLiquidoNfse},
        std::tuple{"DescontoCondicionado", L.DescontoCondicionado, V.DescontoCondicionado},
        std::tuple{"DescontoIncondicionado", L.DescontoIncondicionado, V.DescontoIncondicionado}}) {
    SCOPED_TRACE(Nome);
    EXPECT_NEAR(A, B, 1e-9);
  }
  EXPECT_EQ(L.IssRetido, V.IssRetido);
  const TDadosServico& S = Lida.Servico;
  EXPECT_EQ(S.ItemListaServico, "01.01");
  EXPECT_EQ(S.CodigoCnae, "620150");
  EXPECT_EQ(S.CodigoTributacaoMunicipio, "0101");
  EXPECT_EQ(S.Discriminacao, Escrita.Servico.Discriminacao);
  EXPECT_EQ(S.CodigoMunicipio, "3550308");
  EXPECT_EQ(Lida.Prestador.IdentificacaoPrestador.CpfCnpj, "11222333000181");
  EXPECT_EQ(Lida.Prestador.IdentificacaoPrestador.InscricaoMunicipal, "12345");
  const TDadosTomador& T = Lida.Tomador;
  EXPECT_EQ(T.IdentificacaoTomador.CpfCnpj, "12345678909");
  EXPECT_EQ(T.IdentificacaoTomador.InscricaoMunicipal, "998");
  EXPECT_EQ(T.RazaoSocial, "Cliente Exemplo");
  EXPECT_EQ(T.Endereco.Endereco, "Rua das Flores");
  EXPECT_EQ(T.Endereco.Numero, "10");
  EXPECT_EQ(T.Endereco.Complemento, "Sala 2");
  EXPECT_EQ(T.Endereco.Bairro, "Centro");
  EXPECT_EQ(T.Endereco.CodigoMunicipio, "3550308");
  EXPECT_EQ(T.Endereco.UF, "SP");
  EXPECT_EQ(T.Endereco.CEP, "01001000");
  EXPECT_EQ(T.Contato.Telefone, "1133334444");
  EXPECT_EQ(T.Contato.Email, "a@b.com");
  EXPECT_EQ(Lida.Intermediario.RazaoSocial, "Intermediador");
  EXPECT_EQ(Lida.Intermediario.Identificacao.CpfCnpj, "11222333000181");
  EXPECT_EQ(Lida.Intermediario.Identificacao.InscricaoMunicipal, "77");
  EXPECT_EQ(Lida.ConstrucaoCivil.CodigoObra, "OB1");
  EXPECT_EQ(Lida.ConstrucaoCivil.Art, "ART1");
  EXPECT_EQ(Lida.RegimeEspecialTributacao, Escrita.RegimeEspecialTributacao);
  EXPECT_EQ(Lida.OptanteSimplesNacional, TnfseSimNao::snSim);
  EXPECT_EQ(Lida.IncentivadorCultural, Escrita.IncentivadorCultural);
}

}  // namespace TesteLeitorABRASFv1
}  // namespace
