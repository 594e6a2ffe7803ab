#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "nfse/providers/ABRASF/NFSeW_ABRASFv2.h"
#include "nfse/providers/ABRASF/VEZuNFSeProviderABRASFv2.h"
#include "platform/base/DataHora.h"
#include "tests/nfse/providers/ABRASF/ComponenteABRASF.h"

using namespace NFSe;

namespace {

class EscritorABRASFv2 : public ComponenteABRASF {
protected:
  // The RPS of the note written by the family's writer of the city, with the
  // settings and "|" for a line break.
  std::string Escreve(TNFSe& Nota, int Codigo, const std::vector<TAjusteEscritor>& Ajustes,
                      std::string& Alertas) {
    TVEZuNFSeXProvider& P = Cidade(Codigo);
    P.PegaConfigGeral().QuebradeLinha = "|";
    TNFSeW_ABRASFv2 W(Nota, &P);
    W.ConfiguraParametros();
    for (const TAjusteEscritor& A : Ajustes) W.AplicaAjuste(A);
    W.VersaoNFSe = P.PegaConfigGeral().Versao;
    W.CodMunEmit = Codigo;
    W.GeraXml();
    Alertas = W.TextoAlertas();
    return W.TextoGerado();
  }
};

TEST_F(EscritorABRASFv2, CasosDoEscritor) {
  const struct {
    const char* Nome;
    int Cidade;
    std::vector<TAjusteEscritor> Ajustes;
    std::function<void(TNFSe&)> Prepara;
    std::vector<std::string> Contem, NaoContem;
    std::string Alerta;  // a text the alerts must hold; empty: no alert at all
  } Casos[] = {
      {"identificadores", CidadeA202, {}, [](TNFSe&) {},
       {"<InfDeclaracaoPrestacaoServico Id=\"Dec_123A\">", "<Rps><IdentificacaoRps>"}, {}, ""},
      {"IdentificarRps", CidadeA202, {{"IdentificarRps", true}}, [](TNFSe&) {},
       {"<Rps Id=\"Rps_123A\"><IdentificacaoRps>"}, {}, ""},
      {"sem tomador com cidade e UF", CidadeA202, {},
       [](TNFSe& N) {
         N.Tomador = TDadosTomador();
         N.Tomador.Endereco.CodigoMunicipio = "3550308";
         N.Tomador.Endereco.UF = "SP";
         N.Intermediario.CodigoMunicipio = "3550308";
         N.ConstrucaoCivil.Art = "77";
       },
       {"</Prestador><OptanteSimplesNacional>"}, {"<Tomador", "<Intermediario", "<ConstrucaoCivil"},
       ""},
      {"deduções zero, serviço zero", CidadeA202, {},
       [](TNFSe& N) { N.Servico.Valores.ValorServicos = 0; },
       {"<ValorServicos>0.00</ValorServicos>"}, {"ValorDeducoes"}, ""},
      {"datas com o código 3", CidadeA202, {}, [](TNFSe&) {},
       {"<DataEmissao>2024-03-15</DataEmissao>", "<Competencia>2024-03-01</Competencia>"}, {}, ""},
      {"datas com o código 4", CidadeA202,
       {{"FormatoEmissao", 4}, {"FormatoCompetencia", 4}}, [](TNFSe&) {},
       {"<DataEmissao>2024-03-15T10:20:30</DataEmissao>",
        "<Competencia>2024-03-01T00:00:00</Competencia>"},
       {}, ""},
      {"sem número de RPS", CidadeA202, {},
       [](TNFSe& N) { N.IdentificacaoRps.Numero.clear(); },
       {"<InfDeclaracaoPrestacaoServico Id=\"Dec_A\"><Competencia>"}, {"<Rps>"}, ""},
      {"2.03 tomador estrangeiro", CidadeA203, {},
       [](TNFSe& N) {
         N.Tomador.Endereco.UF = "EX";
         N.Tomador.IdentificacaoTomador.Nif = "NIF-99";
       },
       {"</IdentificacaoTomador><NifTomador>NIF-99</NifTomador><RazaoSocial>",
        "<Endereco><Endereco>Rua das Flores</Endereco>"},
       {"EnderecoExterior"}, ""},
      {"2.04 tomador estrangeiro", CidadeA204, {},
       [](TNFSe& N) {
         N.Tomador.Endereco.UF = "EX";
         N.Tomador.Endereco.CodigoPais = 249;
         N.Tomador.IdentificacaoTomador.Nif = "NIF-99";
       },
       {"<NifTomador>NIF-99</NifTomador>",
        "<EnderecoExterior><CodigoPais>0249</CodigoPais><EnderecoCompletoExterior>Rua das Flores"
        "</EnderecoCompletoExterior></EnderecoExterior>"},
       {"<Endereco>"}, ""},
      {"2.04 estrangeiro sem logradouro", CidadeA204, {},
       [](TNFSe& N) {
         N.Tomador.Endereco.UF = "EX";
         N.Tomador.Endereco.Endereco.clear();
       },
       {"<Tomador>"}, {"EnderecoExterior", "<Endereco>"}, ""},
      {"intermediário em 2.02", CidadeA202, {},
       [](TNFSe& N) { N.Intermediario.RazaoSocial = "Intermediador"; },
       {"<Intermediario><RazaoSocial>Intermediador</RazaoSocial></Intermediario>"}, {}, ""},
      {"intermediário em 2.03", CidadeA203, {},
       [](TNFSe& N) { N.Intermediario.RazaoSocial = "Intermediador"; },
       {"<RazaoSocial>Intermediador</RazaoSocial><CodigoMunicipio>0000000</CodigoMunicipio>"},
       {}, ""},
      {"intermediário em 2.04 com cidade", CidadeA204, {},
       [](TNFSe& N) {
         N.Intermediario.RazaoSocial = "Intermediador";
         N.Intermediario.CodigoMunicipio = "3550308";
       },
       {"<CodigoMunicipio>3550308</CodigoMunicipio></Intermediario>"}, {}, ""},
      {"cidade 9999999 sem país", CidadeA202, {},
       [](TNFSe& N) {
         N.Tomador.Endereco.CodigoMunicipio = "9999999";
         N.Tomador.Endereco.CodigoPais = 249;
       },
       {"<CodigoMunicipio>9999999</CodigoMunicipio><Uf>SP</Uf><Cep>"}, {"CodigoPais"}, ""},
      {"cidade 9999999 com país pedido", CidadeA202, {{"NrOcorrCodigoPaisTomador", 1}},
       [](TNFSe& N) {
         N.Tomador.Endereco.CodigoMunicipio = "9999999";
         N.Tomador.Endereco.CodigoPais = 249;
       },
       {"<Uf>SP</Uf><CodigoPais>0249</CodigoPais><Cep>"}, {}, ""},
      {"outra cidade com país", CidadeA202, {},
       [](TNFSe& N) { N.Tomador.Endereco.CodigoPais = 1058; },
       {"<Uf>SP</Uf><CodigoPais>1058</CodigoPais><Cep>"}, {}, ""},
      {"quebra de linha", CidadeA202, {},
       [](TNFSe& N) { N.Servico.Discriminacao = "linha 1;linha 2"; },
       {"<Discriminacao>linha 1|linha 2</Discriminacao>"}, {}, ""},
      {"só os valores no serviço", CidadeA202, {{"GeraServicoCompleto", false}}, [](TNFSe&) {},
       {"<Servico><Valores><ValorServicos>100.00</ValorServicos></Valores></Servico>"},
       {"IssRetido", "Discriminacao"}, ""},
      {"segundo lugar dos três elementos", CidadeA202,
       {{"NrOcorrDiscriminacao", -1}, {"NrOcorrDiscriminacao2", 1}, {"NrOcorrCodigoNbs", 0}},
       [](TNFSe& N) { N.Servico.CodigoNbs = "1.0101"; },
       {"<CodigoMunicipio>3550308</CodigoMunicipio><CodigoNbs>10101</CodigoNbs><Discriminacao>"},
       {}, ""},
      {"tomador de CNPJ alfanumérico", CidadeA202, {},
       [](TNFSe& N) { N.Tomador.IdentificacaoTomador.CpfCnpj = "12.abc.345/01de-35"; },
       {"<IdentificacaoTomador><CpfCnpj><Cnpj>12ABC34501DE35</Cnpj></CpfCnpj>"}, {}, ""},
      {"número acima do tamanho", CidadeA202, {},
       [](TNFSe& N) { N.IdentificacaoRps.Numero = "1234567890123456"; },
       {}, {}, "Numero do RPS"},
  };
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Nome);
    TNFSe Nota;
    PreencheNota(Nota);
    Caso.Prepara(Nota);
    std::string Alertas;
    const std::string Xml = Escreve(Nota, Caso.Cidade, Caso.Ajustes, Alertas);
    for (const std::string& Trecho : Caso.Contem)
      EXPECT_NE(Xml.find(Trecho), std::string::npos) << Trecho << "\n" << Xml;
    for (const std::string& Trecho : Caso.NaoContem)
      EXPECT_EQ(Xml.find(Trecho), std::string::npos) << Trecho << "\n" << Xml;
    if (Caso.Alerta.empty())
      EXPECT_EQ(Alertas, "");
    else
      EXPECT_NE(Alertas.find(Caso.Alerta), std::string::npos) << Alertas;
  }
}

TEST_F(EscritorABRASFv2, EscritaMudaANota) {
  TNFSe Nota;
  PreencheNota(Nota);
  Nota.DataEmissaoRps = 0;
  std::string Alertas;
  const std::string Xml = Escreve(Nota, CidadeA202, {}, Alertas);
  EXPECT_EQ(Nota.InfID.ID, "Rps_123A");
  EXPECT_EQ(Nota.DataEmissaoRps, Nota.DataEmissao);
  EXPECT_NE(Xml.find("<Rps xmlns=\"http://www.abrasf.org.br/nfse.xsd\">"), std::string::npos)
      << Xml;

  TNFSe SemRps;
  PreencheNota(SemRps);
  SemRps.IdentificacaoRps.Numero.clear();
  Escreve(SemRps, CidadeA202, {}, Alertas);
  EXPECT_EQ(SemRps.InfID.ID, "Dec_A");
  EXPECT_EQ(SemRps.DataEmissaoRps, 0);
}

TEST_F(EscritorABRASFv2, AjustesPorNome) {
  TNFSe Nota;
  TNFSeW_ABRASFv2 W(Nota, &Cidade(CidadeA202));
  W.ConfiguraParametros();
  const struct {
    TAjusteEscritor Ajuste;
    bool Aceito;
  } Casos[] = {
      {{"NrOcorrValorCpp", 1}, true},
      {{"TagTomador", std::string("TomadorServico")}, true},
      {{"DecimalChar", std::string(",")}, true},
      {{"SuprimirDecimais", true}, true},
      {{"Layout204", true}, true},
      {{"NrOcorrInexistente", 1}, false},
      {{"NrOcorrValorCpp", true}, false},
      {{"DecimalChar", std::string(",,")}, false},
      {{"Layout203", true}, false},
  };
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Ajuste.Nome);
    if (Caso.Aceito)
      EXPECT_NO_THROW(W.AplicaAjuste(Caso.Ajuste));
    else
      EXPECT_ANY_THROW(W.AplicaAjuste(Caso.Ajuste));
    EXPECT_EQ(TNFSeW_ABRASFv2::ExisteAjuste(Caso.Ajuste.Nome),
              Caso.Ajuste.Nome != "NrOcorrInexistente" && Caso.Ajuste.Nome != "Layout203");
  }
  EXPECT_EQ(W.NrOcorrValorCpp, 1);
  EXPECT_EQ(W.TagTomador, "TomadorServico");
  EXPECT_EQ(W.PegaOpcoes().DecimalChar, ',');
  EXPECT_TRUE(W.PegaOpcoes().SuprimirDecimais);
}

TEST_F(EscritorABRASFv2, PerfilComAjusteInexistenteFalhaNaConferencia) {
  TPerfilProvedor Errado = PerfilA;
  Errado.Escritor = {{"NrOcorrValorServico", 1}};
  TRegistroProvedores Registro;
  Registro.Registra(TnfseProvedor::proBetha, FabricaDe<TVEZuNFSeProviderABRASFv2>(&Errado));
  C->Configuracoes().Geral().AtribuiCodigoMunicipio(CidadeA202);
  EXPECT_EQ(ConfereRegistroProvedores(Registro, *C, KV_ESQUEMAS_NFSE),
            std::vector<std::string>{
                "Betha: não foi criado: ajuste de escritor desconhecido: NrOcorrValorServico"});
  EXPECT_EQ(ConfereRegistroProvedores(FRegistro, *C, KV_ESQUEMAS_NFSE), std::vector<std::string>());
}

}  // namespace
