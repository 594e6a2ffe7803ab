/*
 * Tests the Agili provider on a bench with a fake HTTP server: its code tables, the RPS it writes,
 * the notes it reads, and the requests and answers of its services. The fixture configures the
 * issuer and the municipality, Notas refills the component's list, Resposta queues answers by
 * service path, and the provider or the component is then called directly. Response objects belong
 * to the component and last for the whole test, so a reference such as Emite shows the result of
 * the latest call. Several answers queued for one path are used up in order. The last test stands
 * apart from the fixture and checks the provider's profile in a registry of its own.
 */
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "nfse/core/NotasFiscais.h"
#include "nfse/core/RegistroProvedores.h"
#include "nfse/core/VEZuNFSeXProvider.h"
#include "nfse/providers/Agili/Agili.h"
#include "platform/base/DataHora.h"
#include "platform/xml/ArvoreXml.h"
#include "tests/nfse/providers/comum/BancadaABRASF.h"
#include "tests/nfse/providers/comum/ProvedorTeste.h"
#include "tests/nfse/providers/comum/TextosTeste.h"

using namespace NFSe;

namespace {
namespace TesteAgili {

// Requests are expected to carry this value in ChaveDigital, and ChaveNuncaGravadaNemSemHttps
// searches saved files and log lines for it. It has to be a text that would not turn up there by
// chance.
constexpr const char* Chave = "0123456789abcdef0123456789abcdef";
// The namespace that the provider writes on the root of its requests. The answers made up in these
// tests declare none and are still read.
constexpr const char* Esquema = "http://agiliesquema.teste/nfse_v_1.00.xsd";

std::string LeFixture(const std::string& Nome) { return LeFixtureNFSe(Nome); }

// Adds to the common bench note what the Agili layout needs. The reference file, the variants and
// the round trip all start from this note, so changing a value here affects them together.
void PreencheNotaAgili(TNFSe& N) {
  PreencheNotaBancada(N);
  N.RegimeEspecialTributacao = TnfseRegimeEspecialTributacao::retMicroempresarioEmpresaPP;
  N.OptanteMEISimei = TnfseSimNao::snNao;
  N.OutrasInformacoes = "Pedido 9";
  TDadosServico& S = N.Servico;
  // Seven digits are written with punctuation as the activity code: 6201501 becomes 62.0.1-5.01.
  // The variant with six digits shows that other lengths are written unchanged.
  S.CodigoCnae = "6201501";
  S.MunicipioIncidencia = 3550308;
  S.Valores.BaseCalculo = 100;
  S.Valores.Aliquota = 2;
  S.Valores.ValorIss = 2;
  S.Valores.ValorLiquidoNfse = 100;
  TItemServicoCollectionItem& Item = S.ItemServico.AdicionaItem();
  // Accents are dropped when the text is written, so the tests expect "Manutencao".
  Item.Descricao = "Manutenção";
  Item.CodCnae = "6201501";
  Item.CodServ = "0107";
  Item.Quantidade = 1;
  Item.ValorUnitario = 100;
  TDadosTomador& T = N.Tomador;
  T.Endereco.TipoLogradouro = "Rua";
  T.Endereco.xMunicipio = "São Paulo";
  T.Endereco.CodigoPais = 1058;
  T.Endereco.xPais = "Brasil";
  // The writer keeps only the digits, and the round trip expects 1133334444.
  T.Contato.Telefone = "(11) 3333-4444";
  T.Contato.Email = "cliente@exemplo.com";
}

// A returned note of RPS Rps (no Rps element when Rps is null; no
// identification when it is empty).
std::string Nfse(const std::string& Numero, const char* Rps, const std::string& Extra = "") {
  std::string Declaracao;
  // A null Rps drops the whole declaration, value included. Otherwise the first character decides:
  // "" gives an empty Rps element and "15" gives a full identification with series A and type -2.
  if (Rps)
    Declaracao = std::string("<DeclaracaoPrestacaoServico><Rps>") +
                 (*Rps ? std::string("<IdentificacaoRps><Numero>") + Rps +
                             "</Numero><Serie>A</Serie><Tipo>-2</Tipo></IdentificacaoRps>"
                       : "") +
                 "</Rps><ValorServicos>10.00</ValorServicos></DeclaracaoPrestacaoServico>";
  // The verification code derives from the number, so note 77 has CA77. Extra goes between that
  // code and the declaration.
  return "<Nfse><Numero>" + Numero + "</Numero><CodigoAutenticidade>CA" + Numero +
         "</CodigoAutenticidade>" + Extra + Declaracao + "</Nfse>";
}

// The provider is addressed by service name under the municipality's code, so the helpers take a
// service name where the ABRASF tests would use a SOAP action.
class ProvedorAgili : public TBancadaABRASF {
protected:
  void SetUp() override {
    TBancadaABRASF::SetUp();
    TGeralConfNFSe& G = C->Configuracoes().Geral();
    // The issuer's key, CNPJ and registration form the IdentificacaoPrestador of a batch or a
    // cancellation. They differ on purpose from the provider data inside the notes, which makes it
    // visible where a request took its values from.
    G.Emitente.WSChaveAcesso = Chave;
    G.Emitente.CNPJ = "12345678000195";
    G.Emitente.InscMun = "123";
    // Requests carry this CNPJ as UnidadeGestora.
    G.CNPJPrefeitura = "11222333000181";
    Municipio("Agili", "1.00");
  }
  // Used both to queue answers and to compare the path of a request, so both sides follow the
  // municipality that is configured.
  std::string Caminho(const char* Servico) const {
    return "/" + std::to_string(C->Configuracoes().Geral().CodigoMunicipio()) + "/" + Servico;
  }
  // Queues a plain XML answer, with no SOAP envelope around it. Calling it again for the same
  // service adds another answer behind the first.
  void Resposta(const char* Servico, const std::string& Corpo) {
    TRespostaFalsa R;
    R.Corpo = Corpo;
    R.MimeType = "application/xml";
    Falso->Responde("POST", Caminho(Servico), "", R);
  }
  TNFSe Le(const std::string& Texto, TTipoXmlNFSe* Tipo = nullptr) {
    TNFSe N;
    std::string Lido;
    TTipoXmlNFSe Lida;
    // A failed reading marks the test as failed but does not stop it, and N is returned as the
    // provider left it. The type read is handed over only when the caller passes Tipo.
    EXPECT_TRUE(Provedor().LeXmlNota(Texto, N, Lido, Lida));
    if (Tipo) *Tipo = Lida;
    return N;
  }
  // Clears the list first, so a test can start a new step with a known set. RPS numbers run from
  // 123: Notas(3) gives 123, 124 and 125, and Notas(0) just empties the list.
  void Notas(size_t Quantas) {
    C->NotasFiscais().Clear();
    for (size_t I = 0; I < Quantas; ++I) {
      TNFSe& N = C->NotasFiscais().AdicionaNota().NFSe;
      PreencheNotaAgili(N);
      N.IdentificacaoRps.Numero = std::to_string(123 + I);
    }
  }
  // Returns the contents of the files saved in the bench's folder, not their names.
  std::vector<std::string> Gravados() const {
    return TextosGravados(FPasta);
  }
};

TEST_F(ProvedorAgili, TabelasDeCodigosNosDoisSentidos) {
  IVEZuNFSeXProvider& P = Provedor();
  using RE = TnfseRegimeEspecialTributacao;
  bool Ok = false;
  // The two directions are not symmetrical here: "no regime" is written as nothing, yet "-1" is
  // accepted on reading as a known code for it.
  EXPECT_EQ(P.CodificaRegimeEspecialTributacao(RE::retNenhum), "");
  EXPECT_EQ(P.DecodificaRegimeEspecialTributacao(Ok, "-1"), RE::retNenhum);
  EXPECT_TRUE(Ok);
  // An unknown code yields the default value with Ok false, so a caller has to look at Ok to tell
  // it from a real "-1".
  EXPECT_EQ(P.DecodificaRegimeEspecialTributacao(Ok, "-3"), RE::retNenhum);
  EXPECT_FALSE(Ok);
  // This regime exists in the general enumeration but has no code in the Agili table, so it is
  // written as empty.
  EXPECT_EQ(P.CodificaRegimeEspecialTributacao(RE::retSimplesNacional), "");
  const struct {
    RE Valor;
    const char *Codigo, *Descricao;
  } Regimes[] = {{RE::retEstimativa, "-2", "2 - Estimativa"},
                 {RE::retCooperativa, "-4", "4 - Cooperativa"},
                 {RE::retMicroempresarioIndividual, "-5", "5 - Microempresário Individual (MEI)"},
                 {RE::retMicroempresarioEmpresaPP, "-6",
                  "6 - Microempresário e Empresa de Pequeno Porte (ME EPP)"}};
  // The codes are negative while the descriptions show the number without its sign: -2 reads "2 -
  // Estimativa".
  for (const auto& L : Regimes) {
    EXPECT_EQ(P.CodificaRegimeEspecialTributacao(L.Valor), L.Codigo);
    EXPECT_EQ(P.DecodificaRegimeEspecialTributacao(Ok, L.Codigo), L.Valor);
    EXPECT_EQ(P.DescreveRegimeEspecialTributacao(L.Valor), L.Descricao);
  }
  EXPECT_EQ(P.DescreveRegimeEspecialTributacao(RE::retNenhum), "");

  using EX = TnfseExigibilidadeISS;
  EXPECT_EQ(P.DecodificaExigibilidadeISS(Ok, "-8"), EX::exiISSFixo);
  EXPECT_EQ(P.CodificaExigibilidadeISS(EX::exiISSFixo), "-8");
  EXPECT_EQ(P.CodificaExigibilidadeISS(EX::exiExigivel), "-1");
  // The sign is part of the code: "8" is not "-8", so it falls back to exiExigivel with Ok false.
  EXPECT_EQ(P.DecodificaExigibilidadeISS(Ok, "8"), EX::exiExigivel);
  EXPECT_FALSE(Ok);

  EXPECT_EQ(P.CodificaTipoRps(TTipoRps::trNenhum), "");
  EXPECT_EQ(P.CodificaTipoRps(TTipoRps::trCupom), "-5");
  EXPECT_EQ(P.DecodificaTipoRps(Ok, "-4"), TTipoRps::trNFConjugada);

  // Yes and no use plain 1 and 0, unlike the negative codes of the other tables. An unknown value
  // counts as no.
  EXPECT_EQ(P.DecodificaSimNao(Ok, "7"), TnfseSimNao::snNao);
  EXPECT_FALSE(Ok);
  EXPECT_EQ(P.DecodificaSimNao(Ok, "1"), TnfseSimNao::snSim);
  EXPECT_EQ(P.CodificaSimNao(TnfseSimNao::snNao), "0");

  EXPECT_EQ(P.DecodificaResponsavelRetencao(Ok, "-2"), TnfseResponsavelRetencao::rtIntermediario);
  EXPECT_TRUE(Ok);
  EXPECT_EQ(P.CodificaResponsavelRetencao(TnfseResponsavelRetencao::rtIntermediario), "-2");
  EXPECT_EQ(P.CodificaResponsavelRetencao(TnfseResponsavelRetencao::rtPrestador), "-3");
  // For the party responsible for withholding, the fallback is rtTomador.
  EXPECT_EQ(P.DecodificaResponsavelRetencao(Ok, "9"), TnfseResponsavelRetencao::rtTomador);
  EXPECT_FALSE(Ok);
}

TEST_F(ProvedorAgili, EscritorIgualAoArquivoDeReferencia) {
  TNFSe N;
  PreencheNotaAgili(N);
  // The whole text is compared with the reference file, so any change in the layout that the
  // writer makes for this note shows up here.
  EXPECT_EQ(Rps(N), LeFixture("Agili/rps.xml"));
  // Writing also sets the id of the note, by joining the RPS number 123 and the series A. That is
  // why N cannot be const.
  EXPECT_EQ(N.InfID.ID, "123A");
}

TEST_F(ProvedorAgili, VariantesDoEscritor) {
  using ST = TnfseSituacaoTributaria;
  const struct {
    const char* Nome;
    std::function<void(TNFSe&)> Ajusta;
    // The fragments often include a closing tag and the next opening one, so they check the order
    // and the absence of anything in between as well as the values.
    std::vector<std::string> Contem, NaoContem;
  } Casos[] = {
      {"sem tomador",
       [](TNFSe& N) {
         // An entirely empty customer still gives the element, but with nothing inside, not even
         // the mark that tells local from foreign addresses.
         N.Tomador = TDadosTomador();
       },
       {"<DadosTomador/>"}, {"<LocalEndereco>"}},
      {"tomador exterior",
       [](TNFSe& N) {
         // The state "EX" is what makes the address foreign: LocalEndereco becomes 2,
         // EnderecoExterior takes the place of Endereco, and the customer's identification is left
         // out.
         N.Tomador.Endereco.UF = "EX";
         N.Tomador.Endereco.CodigoPais = 249;
         N.Tomador.Endereco.xPais = "Estados Unidos";
       },
       {"<RazaoSocial>Cliente Exemplo</RazaoSocial><LocalEndereco>2</LocalEndereco>"
        "<EnderecoExterior><Descricao>Rua das Flores</Descricao><Pais><CodigoPaisBacen>249"
        "</CodigoPaisBacen><Descricao>Estados Unidos</Descricao></Pais></EnderecoExterior>"},
       {"<IdentificacaoTomador>", "<Endereco>"}},
      {"sem regime especial",
       [](TNFSe& N) { N.RegimeEspecialTributacao = TnfseRegimeEspecialTributacao::retNenhum; },
       {}, {"<RegimeEspecialTributacao>"}},
      {"iss retido",
       [](TNFSe& N) {
         // Withheld tax writes 1 and the responsible party. The neighbouring cases mark the
         // limits: normal tax writes 0 and no responsible party, while substitution writes 0 and
         // still names one, with code -1.
         N.Servico.Valores.IssRetido = ST::stRetencao;
         N.Servico.ResponsavelRetencao = TnfseResponsavelRetencao::rtIntermediario;
       },
       {"<ISSQNRetido>1</ISSQNRetido><ResponsavelISSQN><Codigo>-2</Codigo></ResponsavelISSQN>"},
       {}},
      {"iss normal", [](TNFSe&) {}, {"<ISSQNRetido>0</ISSQNRetido>"}, {"<ResponsavelISSQN>"}},
      {"substituicao", [](TNFSe& N) { N.Servico.Valores.IssRetido = ST::stSubstituicao; },
       {"<ISSQNRetido>0</ISSQNRetido><ResponsavelISSQN><Codigo>-1</Codigo>"}, {}},
      {"mei", [](TNFSe& N) { N.OptanteMEISimei = TnfseSimNao::snSim; },
       {"<OptanteMEISimei>1</OptanteMEISimei>"},
       {"<MunicipioIncidencia>", "<ValorISSQNRecolher>"}},
      {"simples", [](TNFSe& N) { N.OptanteSimplesNacional = TnfseSimNao::snSim; },
       {"<MunicipioIncidencia>"}, {"<ValorISSQNRecolher>"}},
      {"cnae de seis digitos", [](TNFSe& N) { N.Servico.CodigoCnae = "620150"; },
       {"<CodigoCnaeAtividadeEconomica>620150</CodigoCnaeAtividadeEconomica>"}, {}},
      {"codigo de tributacao", [](TNFSe& N) { N.Servico.CodigoTributacaoMunicipio = "0107-A"; },
       {"<CodigoCnaeAtividadeEconomica>0107-A</CodigoCnaeAtividadeEconomica>"}, {}},
      {"item 1401", [](TNFSe& N) { N.Servico.ItemServico.PegaItem(0).CodServ = "1401"; },
       {"<ItemLei116>14.01</ItemLei116>"}, {}},
      {"item 0702", [](TNFSe& N) { N.Servico.ItemServico.PegaItem(0).CodServ = "0702"; },
       {"<ItemLei116>7.02</ItemLei116>"}, {}},
      {"item 7", [](TNFSe& N) { N.Servico.ItemServico.PegaItem(0).CodServ = "7"; },
       {"<ItemLei116>7</ItemLei116>"}, {}},
      {"discriminacao", [](TNFSe& N) { N.Servico.ItemServico.PegaItem(0).Descricao = "a;b"; },
       {"<Discriminacao>a;b</Discriminacao>"}, {}},
      {"substituta", [](TNFSe& N) { N.NfseSubstituida = "N-12"; },
       {"</IdentificacaoPrestador><NfseSubstituida>12</NfseSubstituida><Rps>"}, {}},
      {"parceiro",
       [](TNFSe& N) {
         // P refers to the item inside the note, so these assignments change the note itself. The
         // partner's block is written only once it has data, after the discount.
         TDadosProfissionalParceiro& P = N.Servico.ItemServico.PegaItem(0).DadosProfissionalParceiro;
         P.Identificacao.CpfCnpj = "98765432000198";
         P.Identificacao.InscricaoMunicipal = "77";
         P.RazaoSocial = "Parceiro";
         P.PercentualProfissionalParceiro = 10;
       },
       {"<ValorDesconto>0.00</ValorDesconto><DadosProfissionalParceiro>"
        "<IdentificacaoProfissionalParceiro><CpfCnpj><Cnpj>98765432000198</Cnpj></CpfCnpj>"
        "<InscricaoMunicipal>77</InscricaoMunicipal></IdentificacaoProfissionalParceiro>"
        "<RazaoSocial>Parceiro</RazaoSocial><PercentualProfissionalParceiro>10.00"
        "</PercentualProfissionalParceiro></DadosProfissionalParceiro>"},
       {}},
      {"intermediario e obra",
       [](TNFSe& N) {
         // The intermediary has a name but no document, and the expected text keeps an empty Cpf
         // in its identification.
         N.Intermediario.RazaoSocial = "Inter";
         N.ConstrucaoCivil.CodigoObra = "OB1";
         N.ConstrucaoCivil.Art = "ART9";
       },
       {"</DadosTomador><Intermediario><IdentificacaoIntermediario><CpfCnpj><Cpf/></CpfCnpj>"
        "</IdentificacaoIntermediario><RazaoSocial>Inter</RazaoSocial></Intermediario>"
        "<ConstrucaoCivil><CodigoObra>OB1</CodigoObra><Art>ART9</Art></ConstrucaoCivil>"},
       {}},
  };
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Nome);
    // Each case adjusts a fresh note, so no change carries over to the next.
    TNFSe N;
    PreencheNotaAgili(N);
    Caso.Ajusta(N);
    const std::string Xml = Rps(N);
    for (const std::string& T : Caso.Contem) EXPECT_TRUE(Tem(Xml, T)) << Xml;
    for (const std::string& T : Caso.NaoContem) EXPECT_FALSE(Tem(Xml, T)) << Xml;
    // The construction deduction is written in each variant, even though it is zero.
    EXPECT_TRUE(Tem(Xml, "<ValorDeducaoConstCivil>0.00</ValorDeducaoConstCivil>"));
  }

  // The municipality's parameters rename the activity and leave out line elements.
  Municipio("Agili", "1.00", false, true,
            "NomeTagAtividadeEconomica:ItemLei116AtividadeEconomica|"
            "NaoGerarTag:ItemLei116,CodigoCnae");
  // A new note is written under the parameters set just above, which stay in force until Municipio
  // is called again.
  TNFSe N;
  PreencheNotaAgili(N);
  std::string Xml = Rps(N);
  EXPECT_TRUE(Tem(Xml, "<ItemLei116AtividadeEconomica>62.0.1-5.01</ItemLei116AtividadeEconomica>"))
      << Xml;
  // Nothing stands between the two elements, so what NaoGerarTag names disappears completely
  // instead of being written empty.
  EXPECT_TRUE(Tem(Xml, "<Discriminacao>Manutencao</Discriminacao><Quantidade>")) << Xml;
  EXPECT_FALSE(Tem(Xml, "<CodigoCnae>"));

  // Eleven items are all written, with one alert; a short key is never shown.
  Municipio("Agili", "1.00");
  // Ten copies added to the existing item make eleven, one more than the maximum of 10.
  for (int I = 0; I < 10; ++I) N.Servico.ItemServico.AdicionaItem() = N.Servico.ItemServico.PegaItem(0);
  // With its ten characters this key is too short for the layout, which raises an alert on
  // ChaveDigital.
  C->Configuracoes().Geral().Emitente.WSChaveAcesso = "chave10abc";
  std::string Alertas;
  // Called directly because the Rps helper returns only the text, and the alerts are needed here.
  // Alerts do not make the writing fail.
  ASSERT_TRUE(Provedor().GeraXmlRps(N, Xml, Alertas));
  size_t Linhas = 0;
  // Counts the opening tags; starting again one character after each match keeps the search from
  // finding the same tag twice.
  for (size_t P = Xml.find("<DadosServico>"); P != std::string::npos;
       P = Xml.find("<DadosServico>", P + 1))
    ++Linhas;
  EXPECT_EQ(Linhas, 11u);
  EXPECT_TRUE(Tem(Alertas, "Número de ocorrências maior que o máximo permitido - Máximo 10"))
      << Alertas;
  EXPECT_TRUE(Tem(Alertas, "DadosServico")) << Alertas;
  EXPECT_TRUE(Tem(Alertas, "ChaveDigital")) << Alertas;
  // The alert shows asterisks where the value would be, so the key does not leak into a message
  // that may be logged or displayed.
  EXPECT_TRUE(Tem(Alertas, "********")) << Alertas;
  EXPECT_FALSE(Tem(Alertas, "chave10abc")) << Alertas;
}

TEST_F(ProvedorAgili, LeituraDeNotasEmitidas) {
  const auto Situacao = [](const std::string& Codigo) {
    return "<SituacaoNfse><Codigo>" + Codigo +
           "</Codigo><MotivoCancelamento>Erro</MotivoCancelamento></SituacaoNfse>";
  };
  const struct {
    const char* Codigo;
    TStatusNFSe Esperado;
    int Situacao;
    const char* Motivo;
  } Casos[] = {{"-2", TStatusNFSe::snCancelado, -2, "Erro"},
               {"-8", TStatusNFSe::snNormal, -8, ""},
               {"5", TStatusNFSe::snSubstituido, 5, ""}};
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Codigo);
    TNFSe N;
    // The status starts as substituted so that each outcome can be told apart: -2 changes it to
    // cancelled, -8 to normal, and the unknown code 5 leaves it as it was. The raw number goes to
    // Situacao in all three cases. The answer has a reason each time, but it is kept only for the
    // cancelled note.
    N.SituacaoNfse = TStatusNFSe::snSubstituido;
    std::string Lido;
    TTipoXmlNFSe Tipo;
    ASSERT_TRUE(Provedor().LeXmlNota(Nfse("77", "15", Situacao(Caso.Codigo)), N, Lido, Tipo));
    EXPECT_EQ(Tipo, TTipoXmlNFSe::txmlNFSe);
    EXPECT_EQ(N.SituacaoNfse, Caso.Esperado);
    EXPECT_EQ(N.Situacao, Caso.Situacao);
    EXPECT_EQ(N.MotivoCancelamento, Caso.Motivo);
    EXPECT_EQ(N.Numero, "77");
    EXPECT_EQ(N.CodigoVerificacao, "CA77");
    EXPECT_EQ(N.IdentificacaoRps.Numero, "15");
  }

  const std::string Cidade = std::to_string(C->Configuracoes().Geral().CodigoMunicipio());
  // One note gathers several irregular inputs: a short municipality code, a customer without a
  // state, a CNPJ that lacks digits and two items. The expectations below show how each is
  // completed.
  const TNFSe N = Le(
      "<Nfse><Numero>8</Numero><DataEmissao>2024-03-16T09:08:07</DataEmissao>"
      "<IdentificacaoOrgaoGerador><Municipio><CodigoMunicipioIBGE>3550308</CodigoMunicipioIBGE>"
      "<Uf>SP</Uf></Municipio></IdentificacaoOrgaoGerador><DadosPrestador><RazaoSocial>Prest"
      "</RazaoSocial><Endereco><Logradouro>Av A</Logradouro><Municipio><CodigoMunicipioIBGE>35123"
      "</CodigoMunicipioIBGE><Uf>XX</Uf></Municipio></Endereco><Contato><Email>p@x.br</Email>"
      "</Contato>"
      "</DadosPrestador><DeclaracaoPrestacaoServico><DadosTomador><Endereco><Municipio>"
      "<CodigoMunicipioIBGE>" + Cidade + "</CodigoMunicipioIBGE></Municipio></Endereco>"
      "</DadosTomador><ValorServicos>100.00</ValorServicos><ValorISSQNCalculado>5.00"
      "</ValorISSQNCalculado><ISSQNRetido>1</ISSQNRetido><ValorPis>1.00</ValorPis>"
      "<ValorIrrf>2.00</ValorIrrf><Observacao>a;b</Observacao><ListaServico><DadosServico>"
      "<ItemLei116>1401</ItemLei116><CodigoCnae>111</CodigoCnae><Quantidade>2</Quantidade>"
      "<ValorServico>10.00</ValorServico><DadosProfissionalParceiro>"
      "<IdentificacaoProfissionalParceiro><Cnpj>123456789012</Cnpj>"
      "</IdentificacaoProfissionalParceiro></DadosProfissionalParceiro></DadosServico>"
      "<DadosServico><ItemLei116>7</ItemLei116><CodigoCnae>222</CodigoCnae>"
      "<DadosProfissionalParceiro><IdentificacaoProfissionalParceiro><CpfCnpj><Cpf>12345678909"
      "</Cpf></CpfCnpj></IdentificacaoProfissionalParceiro></DadosProfissionalParceiro>"
      "</DadosServico></ListaServico><MunicipioIncidencia><CodigoMunicipioIBGE>4106902"
      "</CodigoMunicipioIBGE></MunicipioIncidencia></DeclaracaoPrestacaoServico></Nfse>");
  EXPECT_EQ(N.DataEmissao, EncodeDate(2024, 3, 16) + EncodeTime(9, 8, 7, 0));
  EXPECT_EQ(N.OrgaoGerador.CodigoMunicipio, "3550308");
  // A code of five digits is widened to seven: 35 stays as the state's prefix and 123 is padded to
  // 00123, giving 3500123. The state written in the answer is kept even though it is XX.
  EXPECT_EQ(N.Prestador.Endereco.CodigoMunicipio, "3500123");
  EXPECT_EQ(N.Prestador.Endereco.UF, "XX");
  EXPECT_EQ(N.Prestador.Contato.Email, "p@x.br");
  EXPECT_EQ(N.Tomador.Endereco.CodigoMunicipio, Cidade);
  // The answer gives the customer's municipality code alone; the state and the city name are
  // looked up from it.
  EXPECT_EQ(N.Tomador.Endereco.UF, "SP");
  EXPECT_EQ(N.Tomador.Endereco.xMunicipio, "Cidade " + Cidade);
  const TValores& V = N.Servico.Valores;
  EXPECT_EQ(V.IssRetido, TnfseSituacaoTributaria::stRetencao);
  // The answer has no field for the withheld amount. Since ISSQNRetido is 1, the calculated tax of
  // 5.00 is taken as withheld.
  EXPECT_DOUBLE_EQ(V.ValorIssRetido, 5);
  // The sum of the federal amounts present in the answer: 1.00 of PIS and 2.00 of IRRF.
  EXPECT_DOUBLE_EQ(V.RetencoesFederais, 3);
  EXPECT_DOUBLE_EQ(V.ValorTotalNotaFiscal, 100);
  // A semicolon in the observation is read as a line break.
  EXPECT_EQ(N.OutrasInformacoes, "a\r\nb");
  // The fields of the service as a whole come from the last item read: its code 7 gives 07.01, and
  // its CNAE 222 replaces the 111 of the first.
  EXPECT_EQ(N.Servico.ItemListaServico, "07.01");
  EXPECT_EQ(N.Servico.CodigoCnae, "222");
  ASSERT_EQ(N.Servico.ItemServico.Count(), 2u);
  const TItemServicoCollectionItem& Primeiro = N.Servico.ItemServico.PegaItem(0);
  // The item itself does not receive the formatted code; it goes to the service.
  EXPECT_EQ(Primeiro.ItemListaServico, "");
  // Quantity times unit value, 2 by 10.00.
  EXPECT_DOUBLE_EQ(Primeiro.ValorTotal, 20);
  // Twelve digits are padded with zeros on the left to the fourteen of a CNPJ. This one also
  // stands directly under the identification, without the CpfCnpj element that the second item
  // has, and both forms are read.
  EXPECT_EQ(Primeiro.DadosProfissionalParceiro.Identificacao.CpfCnpj, "00123456789012");
  EXPECT_EQ(N.Servico.ItemServico.PegaItem(1).DadosProfissionalParceiro.Identificacao.CpfCnpj,
            "12345678909");
  // The municipality of incidence fills both the text and the numeric field, and the country is
  // set to 1058 although the answer does not mention it.
  EXPECT_EQ(N.Servico.CodigoMunicipio, "4106902");
  EXPECT_EQ(N.Servico.MunicipioIncidencia, 4106902);
  EXPECT_EQ(N.Servico.CodigoPais, 1058);

  // An unknown value is treated like 0: the tax is not withheld, so the calculated 5.00 must not
  // be copied to the withheld amount.
  for (const char* Retido : {"0", "x"}) {
    SCOPED_TRACE(Retido);
    const TNFSe M = Le(std::string("<Nfse><DeclaracaoPrestacaoServico><ValorISSQNCalculado>5.00"
                                   "</ValorISSQNCalculado><ISSQNRetido>") +
                       Retido + "</ISSQNRetido></DeclaracaoPrestacaoServico></Nfse>");
    EXPECT_EQ(M.Servico.Valores.IssRetido, TnfseSituacaoTributaria::stNormal);
    EXPECT_DOUBLE_EQ(M.Servico.Valores.ValorIssRetido, 0);
  }
}

TEST_F(ProvedorAgili, LeituraDoRps) {
  // Rooted in the declaration itself: nothing read.
  TTipoXmlNFSe Tipo;
  // Left untouched, as the measure of a note into which nothing was read.
  TNFSe Vazia;
  // The declaration is recognised as an RPS by its type, but its contents are looked for below the
  // root, so with the declaration as the root the number stays at its default.
  const TNFSe Lida0 = Le("<DeclaracaoPrestacaoServico><Rps><IdentificacaoRps><Numero>5</Numero>"
                         "</IdentificacaoRps></Rps></DeclaracaoPrestacaoServico>",
                         &Tipo);
  EXPECT_EQ(Tipo, TTipoXmlNFSe::txmlRPS);
  EXPECT_EQ(Lida0.IdentificacaoRps.Numero, Vazia.IdentificacaoRps.Numero);

  // The round trip runs without and with a substituted note, since that element appears in the RPS
  // only when there is a number.
  for (const char* Substituida : {"", "12"}) {
    SCOPED_TRACE(Substituida);
    TNFSe Escrita;
    PreencheNotaAgili(Escrita);
    Escrita.NfseSubstituida = Substituida;
    // The text contains the word Nfse, and so does the NfseSubstituida element. Neither may lead
    // the reader to take the RPS for an issued note.
    Escrita.OutrasInformacoes = "ver Nfse 3";
    // The withheld amount is set to 2 because the reader derives it from the calculated tax, which
    // is also 2 in this note; another value here would not survive the round trip.
    Escrita.Servico.Valores.IssRetido = TnfseSituacaoTributaria::stRetencao;
    Escrita.Servico.Valores.ValorIssRetido = 2;
    Escrita.Servico.ResponsavelRetencao = TnfseResponsavelRetencao::rtPrestador;
    Escrita.Servico.ExigibilidadeISS = TnfseExigibilidadeISS::exiImunidade;
    Escrita.Servico.NumeroProcesso = "P1";
    Escrita.DataEmissaoRps = EncodeDate(2024, 3, 15);
    Escrita.IdentificacaoRps.Tipo = TTipoRps::trCupom;
    TValores& V = Escrita.Servico.Valores;
    V.ValorPis = 1;
    V.ValorCofins = 2;
    V.ValorInss = 3;
    V.ValorIr = 4;
    V.ValorCsll = 5;
    V.DescontoIncondicionado = 6;
    // Writes the note and reads the text back, so an error that the writer and the reader share
    // would not show here. The reference file covers the writer alone.
    const TNFSe L = Le(Rps(Escrita), &Tipo);
    EXPECT_EQ(Tipo, TTipoXmlNFSe::txmlRPS);
    EXPECT_EQ(L.NfseSubstituida, Escrita.NfseSubstituida);
    EXPECT_EQ(L.IdentificacaoRps.Numero, "123");
    EXPECT_EQ(L.IdentificacaoRps.Serie, "A");
    EXPECT_EQ(L.IdentificacaoRps.Tipo, TTipoRps::trCupom);
    // The id returns as the RPS number followed by its series.
    EXPECT_EQ(L.InfID.ID, "123A");
    EXPECT_EQ(L.DataEmissaoRps, EncodeDate(2024, 3, 15));
    EXPECT_EQ(L.OutrasInformacoes, "ver Nfse 3");
    // This is the provider stored in the note, not the issuer's CNPJ of the configuration, which
    // is 12345678000195.
    EXPECT_EQ(L.Prestador.IdentificacaoPrestador.CpfCnpj, "11222333000181");
    EXPECT_EQ(L.Prestador.IdentificacaoPrestador.InscricaoMunicipal, "12345");
    EXPECT_EQ(L.Tomador.IdentificacaoTomador.CpfCnpj, "12345678909");
    EXPECT_EQ(L.Tomador.RazaoSocial, "Cliente Exemplo");
    const TEndereco& E = L.Tomador.Endereco;
    EXPECT_EQ(E.TipoLogradouro, "Rua");
    EXPECT_EQ(E.Endereco, "Rua das Flores");
    EXPECT_EQ(E.Numero, "10");
    EXPECT_EQ(E.Bairro, "Centro");
    EXPECT_EQ(E.CodigoMunicipio, "3550308");
    EXPECT_EQ(E.UF, "SP");
    EXPECT_EQ(E.CEP, "01001000");
    EXPECT_EQ(E.CodigoPais, 1058);
    EXPECT_EQ(L.Tomador.Contato.Telefone, "1133334444");
    EXPECT_EQ(L.Tomador.Contato.Email, "cliente@exemplo.com");
    EXPECT_EQ(L.RegimeEspecialTributacao, Escrita.RegimeEspecialTributacao);
    EXPECT_EQ(L.OptanteSimplesNacional, TnfseSimNao::snNao);
    EXPECT_EQ(L.OptanteMEISimei, TnfseSimNao::snNao);
    EXPECT_EQ(L.Servico.ResponsavelRetencao, TnfseResponsavelRetencao::rtPrestador);
    EXPECT_EQ(L.Servico.ExigibilidadeISS, TnfseExigibilidadeISS::exiImunidade);
    EXPECT_EQ(L.Servico.NumeroProcesso, "P1");
    // The activity code comes back in the municipal taxation field, still with its punctuation,
    // although the note had supplied it as CodigoCnae.
    EXPECT_EQ(L.Servico.CodigoTributacaoMunicipio, "62.0.1-5.01");
    EXPECT_EQ(L.Servico.MunicipioIncidencia, 3550308);
    const TValores& LV = L.Servico.Valores;
    EXPECT_EQ(LV.IssRetido, TnfseSituacaoTributaria::stRetencao);
    EXPECT_DOUBLE_EQ(LV.ValorIssRetido, 2);
    // The first pair names its type so that the braces after it can follow it. The pairs are
    // copies, compared value by value.
    for (const auto& [Lido, Escrito] :
         {std::pair{LV.ValorServicos, V.ValorServicos}, {LV.ValorPis, V.ValorPis},
          {LV.ValorCofins, V.ValorCofins}, {LV.ValorInss, V.ValorInss}, {LV.ValorIr, V.ValorIr},
          {LV.ValorCsll, V.ValorCsll}, {LV.DescontoIncondicionado, V.DescontoIncondicionado},
          {LV.BaseCalculo, V.BaseCalculo}, {LV.Aliquota, V.Aliquota}, {LV.ValorIss, V.ValorIss},
          {LV.ValorLiquidoNfse, V.ValorLiquidoNfse}})
      EXPECT_DOUBLE_EQ(Lido, Escrito);
    ASSERT_EQ(L.Servico.ItemServico.Count(), 1u);
    const TItemServicoCollectionItem& I = L.Servico.ItemServico.PegaItem(0);
    // The accent was lost in writing, so the text read differs from the original here.
    EXPECT_EQ(I.Descricao, "Manutencao");
    EXPECT_DOUBLE_EQ(I.Quantidade, 1);
    EXPECT_DOUBLE_EQ(I.ValorUnitario, 100);
  }
}

TEST_F(ProvedorAgili, PedidosEnviados) {
  C->Configuracoes().Geral().Salvar = true;
  // One RPS is too few for a batch, and enough for a unit emission.
  Notas(1);
  // In automatic mode a single RPS is still treated as a batch, and the minimum of 2 refuses it.
  // The count taken here proves that nothing was sent.
  const size_t Antes = Recebidas().size();
  C->Emite("1", TModoEnvioNFSe::envAutomatico, false);
  // The reference is taken once and serves the whole test, because each later call to C->Emite
  // updates the same object.
  const TNFSeEmiteResponse& Emite = C->WebService().Emite;
  ASSERT_EQ(Emite.Erros.Count(), 1u);
  EXPECT_EQ(Emite.Erros.PegaItem(0).Codigo, "X005");
  EXPECT_TRUE(Tem(Emite.Erros.PegaItem(0).Descricao, "(mínimo de 2 RPS)"));
  EXPECT_EQ(Recebidas().size(), Antes);

  // The answer names RPS 123, the number Notas gave the loaded note, and so its number 90 reaches
  // that note.
  Resposta("GerarNFSe", "<GerarNfseResposta>" + Nfse("90", "123") + "</GerarNfseResposta>");
  C->Emite("1", TModoEnvioNFSe::envGerarNFSe, false);
  ASSERT_TRUE(Emite.Sucesso) << (Emite.Erros.Count() ? Emite.Erros.PegaItem(0).Descricao : "");
  TRequisicaoRecebida Pedido = Recebidas().back();
  EXPECT_EQ(Pedido.Caminho, Caminho("GerarNFSe"));
  // The body begins with the message itself, which shows that there is no SOAP envelope and no XML
  // declaration before it.
  EXPECT_TRUE(Pedido.Corpo.starts_with(std::string("<GerarNfseEnvio xmlns=\"") + Esquema +
                                       "\"><UnidadeGestora>11222333000181</UnidadeGestora>"
                                       "<DeclaracaoPrestacaoServico><IdentificacaoPrestador>"))
      << Pedido.Corpo;
  EXPECT_EQ(C->NotasFiscais().PegaItem(0).NFSe.Numero, "90");

  Notas(3);
  Resposta("Recepcionar", "<EnviarLoteRpsResposta><DataRecebimento>2024-03-15T10:00:00"
                          "</DataRecebimento><Protocolo>P77</Protocolo></EnviarLoteRpsResposta>");
  // Three notes are enough for a batch, so the same automatic mode now goes to the reception
  // service.
  C->Emite("45", TModoEnvioNFSe::envAutomatico, false);
  EXPECT_TRUE(Emite.Sucesso);
  EXPECT_EQ(Emite.Protocolo, "P77");
  EXPECT_EQ(Emite.Data, EncodeDate(2024, 3, 15) + EncodeTime(10, 0, 0, 0));
  Pedido = Recebidas().back();
  EXPECT_EQ(Pedido.Caminho, Caminho("Recepcionar"));
  // The request is parsed because the declarations inside it are long; the checks below pick out
  // the parts that the batch itself adds.
  const TArvoreXml Lote = TArvoreXml::Le(Pedido.Corpo);
  const TElementoXml LoteRps = Lote.Raiz().FilhoLocal("LoteRps");
  EXPECT_EQ(LoteRps.FilhoLocal("NumeroLote").Texto(), "45");
  EXPECT_EQ(LoteRps.FilhoLocal("QuantidadeRps").Texto(), "3");
  // The batch identifies the provider with the issuer's configured data, key included, and not
  // with what the notes hold.
  EXPECT_EQ(LoteRps.FilhoLocal("IdentificacaoPrestador").XmlExterno(),
            std::string("<IdentificacaoPrestador xmlns=\"") + Esquema + "\"><ChaveDigital>" +
                Chave + "</ChaveDigital><CpfCnpj><Cnpj>12345678000195</Cnpj></CpfCnpj>"
                        "<InscricaoMunicipal>123</InscricaoMunicipal></IdentificacaoPrestador>");
  const std::vector<TElementoXml> Lista =
      LoteRps.FilhoLocal("ListaRps").Filhos("DeclaracaoPrestacaoServico");
  ASSERT_EQ(Lista.size(), 3u);
  // The declarations keep the order of the component's list: 123, 124 and 125.
  for (size_t I = 0; I < 3; ++I)
    EXPECT_EQ(Lista[I].FilhoLocal("Rps").FilhoLocal("IdentificacaoRps").FilhoLocal("Numero").Texto(),
              std::to_string(123 + I));
  EXPECT_EQ(Lote.Raiz().FilhoLocal("Versao").Texto(), "1.00");

  // The cancellation, its values escaped once, the key's apostrophe too.
  Resposta("CancelarNFSe", "<CancelarNfseResposta><DataHora>2024-03-16T08:00:00</DataHora>"
                           "<ProtocoloRequerimentoCancelamento>PC1"
                           "</ProtocoloRequerimentoCancelamento></CancelarNfseResposta>");
  // The apostrophe must come out as &#39; in the request. A second escaping would turn its
  // ampersand into &amp;, and the full comparison below would fail.
  C->Configuracoes().Geral().Emitente.WSChaveAcesso = "K'1";
  TNFSeCancelaNFSeResponse& Cancela = C->WebService().CancelaNFSe;
  Cancela.InfCancelamento().NumeroNFSe = "42";
  Cancela.InfCancelamento().CodigoCancelamento = "1";
  Cancela.InfCancelamento().MotivoCancelamento = "Erro & falha";
  Provedor().CancelaNFSe();
  Pedido = Recebidas().back();
  EXPECT_EQ(Pedido.Corpo,
            std::string("<CancelarNfseEnvio xmlns=\"") + Esquema +
                "\"><UnidadeGestora>11222333000181</UnidadeGestora><PedidoCancelamento>"
                "<IdentificacaoNfse><Numero>42</Numero><IdentificacaoPrestador><ChaveDigital>K&#39;1"
                "</ChaveDigital><CpfCnpj><Cnpj>12345678000195</Cnpj></CpfCnpj><InscricaoMunicipal>"
                "123</InscricaoMunicipal></IdentificacaoPrestador></IdentificacaoNfse>"
                "<CodigoCancelamento>1</CodigoCancelamento><JustificativaCancelamento>Erro &amp; "
                "falha</JustificativaCancelamento><Versao>1.00</Versao></PedidoCancelamento>"
                "</CancelarNfseEnvio>");
  // The service is called with plain XML over POST, so the SOAP action has to be empty.
  EXPECT_TRUE(Pedido.MimeType.starts_with("application/xml")) << Pedido.MimeType;
  EXPECT_EQ(Pedido.SoapAction, "");
  EXPECT_TRUE(Cancela.Sucesso);
  // The protocol of a cancellation is read from ProtocoloRequerimentoCancelamento, not from the
  // Protocolo element that a batch uses.
  EXPECT_EQ(Cancela.Protocolo, "PC1");
  EXPECT_EQ(Cancela.Data, EncodeDate(2024, 3, 16) + EncodeTime(8, 0, 0, 0));
}

TEST_F(ProvedorAgili, ConferenciasAntesDeEnviar) {
  // Counted once for the whole test and compared at its end, so a single request from any of the
  // checks in between is enough to fail it.
  const size_t Antes = Recebidas().size();
  TNFSeConsultaNFSeporRpsResponse& PorRps = C->WebService().ConsultaNFSeporRps;
  // Number, series and type are checked in that order, and the check ends at the first one
  // missing: the second row lacks both series and type and reports X103 alone.
  const struct {
    const char *Numero, *Serie, *Tipo, *Erro;
  } Rps[] = {{"", "A", "-2", "X102"}, {"15", "", "", "X103"}, {"15", "A", "", "X104"}};
  for (const auto& Caso : Rps) {
    SCOPED_TRACE(Caso.Erro);
    PorRps.NumeroRps = Caso.Numero;
    PorRps.SerieRps = Caso.Serie;
    PorRps.TipoRps = Caso.Tipo;
    Provedor().ConsultaNFSeporRps();
    // The response is not cleared between rows, so a count of one also shows that the provider
    // drops the errors of the previous call.
    ASSERT_EQ(PorRps.Erros.Count(), 1u);
    EXPECT_EQ(PorRps.Erros.PegaItem(0).Codigo, Caso.Erro);
    EXPECT_FALSE(PorRps.Sucesso);
  }

  TNFSeCancelaNFSeResponse& Cancela = C->WebService().CancelaNFSe;
  // Each row leaves one field empty. Here the reason is required without any setting, unlike the
  // ABRASF tests, where it depends on CancPreencherMotivo.
  const struct {
    const char *Numero, *Codigo, *Motivo, *Erro;
  } Cancelamentos[] = {{"", "1", "m", "X108"}, {"42", "", "m", "X109"}, {"42", "1", "", "X110"}};
  for (const auto& Caso : Cancelamentos) {
    SCOPED_TRACE(Caso.Erro);
    Cancela.InfCancelamento().NumeroNFSe = Caso.Numero;
    Cancela.InfCancelamento().CodigoCancelamento = Caso.Codigo;
    Cancela.InfCancelamento().MotivoCancelamento = Caso.Motivo;
    Provedor().CancelaNFSe();
    ASSERT_EQ(Cancela.Erros.Count(), 1u);
    EXPECT_EQ(Cancela.Erros.PegaItem(0).Codigo, Caso.Erro);
  }

  TNFSeConsultaNFSeResponse& Faixa = C->WebService().ConsultaNFSe;
  // A range needs both ends: without the first number the error is X105, and without the last it
  // is X106.
  for (const auto& [Inicio, Fim, Erro] : {std::tuple{"", "9", "X105"}, {"1", "", "X106"}}) {
    Faixa.InfConsultaNFSe().tpConsulta = 1;
    Faixa.InfConsultaNFSe().NumeroIniNFSe = Inicio;
    Faixa.InfConsultaNFSe().NumeroFinNFSe = Fim;
    Provedor().ConsultaNFSe();
    ASSERT_EQ(Faixa.Erros.Count(), 1u);
    EXPECT_EQ(Faixa.Erros.PegaItem(0).Codigo, Erro);
  }

  TNFSeConsultaLoteRpsResponse& Lote = C->WebService().ConsultaLoteRps;
  // The protocol is emptied explicitly, since a batch query cannot be made without one.
  Lote.Protocolo.clear();
  Provedor().ConsultaLoteRps();
  EXPECT_EQ(Lote.Erros.PegaItem(0).Codigo, "X101");

  // A substitution replaces one note only.
  Notas(2);
  TNFSeSubstituiNFSeResponse& Substitui = C->WebService().SubstituiNFSe;
  Substitui.InfCancelamento().NumeroNFSe = "42";
  Substitui.InfCancelamento().CodigoCancelamento = "1";
  Substitui.InfCancelamento().MotivoCancelamento = "m";
  Provedor().SubstituiNFSe();
  ASSERT_EQ(Substitui.Erros.Count(), 1u);
  // X003 is the code for too many RPS. The cancellation data is complete, so the two loaded notes
  // are the sole cause.
  EXPECT_EQ(Substitui.Erros.PegaItem(0).Codigo, "X003");
  EXPECT_EQ(Recebidas().size(), Antes);
}

TEST_F(ProvedorAgili, SubstituicaoEnviadaELida) {
  // The loaded note is the one that will replace note 42, which is named only by its number in the
  // cancellation data.
  Notas(1);
  Resposta("SubstituirNFSe",
           "<SubstituirNfseResposta><RetSubstituicao><NfseSubstituida><DataHora>"
           "2024-03-16T11:12:13</DataHora></NfseSubstituida><NfseSubstituidora>" +
               Nfse("91", "123") + "</NfseSubstituidora></RetSubstituicao>"
                                   "</SubstituirNfseResposta>");
  TNFSeSubstituiNFSeResponse& Substitui = C->WebService().SubstituiNFSe;
  Substitui.InfCancelamento().NumeroNFSe = "42";
  Substitui.InfCancelamento().CodigoCancelamento = "1";
  Substitui.InfCancelamento().MotivoCancelamento = "m";
  Provedor().SubstituiNFSe();
  EXPECT_TRUE(Substitui.Sucesso);
  // The request carries the cancellation of the old note and the declaration of the new one side
  // by side under the same root.
  const TArvoreXml Pedido = TArvoreXml::Le(Recebidas().back().Corpo);
  EXPECT_EQ(Recebidas().back().Caminho, Caminho("SubstituirNFSe"));
  const TElementoXml Raiz = Pedido.Raiz();
  EXPECT_EQ(Raiz.Nome(), "SubstituirNfseEnvio");
  EXPECT_EQ(Raiz.FilhoLocal("UnidadeGestora").Texto(), "11222333000181");
  EXPECT_EQ(Raiz.FilhoLocal("PedidoCancelamento").FilhoLocal("IdentificacaoNfse")
                .FilhoLocal("Numero").Texto(),
            "42");
  EXPECT_TRUE(Raiz.FilhoLocal("DeclaracaoPrestacaoServico"));
  // The cancellation date comes from the NfseSubstituida part of the answer, while the new number
  // below comes from NfseSubstituidora and reaches the loaded note through RPS 123.
  EXPECT_EQ(Substitui.RetCancelamento().DataHora, EncodeDate(2024, 3, 16) + EncodeTime(11, 12, 13, 0));
  EXPECT_EQ(C->NotasFiscais().PegaItem(0).NFSe.Numero, "91");
}

TEST_F(ProvedorAgili, RespostasLidas) {
  // A unit emission: the messages and the missing note.
  Notas(1);
  Resposta("GerarNFSe", "<GerarNfseResposta><ListaMensagemRetorno><MensagemRetorno><Codigo>E1"
                        "</Codigo><Mensagem>M1</Mensagem><Correcao>C1</Correcao></MensagemRetorno>"
                        "</ListaMensagemRetorno></GerarNfseResposta>");
  C->Emite("1", TModoEnvioNFSe::envGerarNFSe, false);
  const TNFSeEmiteResponse& Emite = C->WebService().Emite;
  EXPECT_FALSE(Emite.Sucesso);
  // The service's own message comes first, with its correction, and X203 follows because a unit
  // emission must bring a note and this answer has none.
  ASSERT_EQ(Emite.Erros.Count(), 2u);
  EXPECT_EQ(Emite.Erros.PegaItem(0).Codigo, "E1");
  EXPECT_EQ(Emite.Erros.PegaItem(0).Descricao, "M1");
  EXPECT_EQ(Emite.Erros.PegaItem(0).Correcao, "C1");
  EXPECT_EQ(Emite.Erros.PegaItem(1).Codigo, "X203");

  // Messages directly under the root; an empty answer (refused by the
  // transport); a malformed one.
  Notas(2);
  // The three answers go to the same path and are used in this order, one for each turn of the
  // loop below.
  Resposta("Recepcionar", "<EnviarLoteRpsResposta><MensagemRetorno><Codigo>E2</Codigo>"
                          "<Mensagem>M2</Mensagem></MensagemRetorno></EnviarLoteRpsResposta>");
  Resposta("Recepcionar", "");
  Resposta("Recepcionar", "<EnviarLoteRpsResposta>");
  for (const auto& [Codigo, Texto] :
       {std::pair{"E2", "M2"}, {"X999", "WebService retornou um XML vazio."}, {"X999", ""}}) {
    SCOPED_TRACE(Texto);
    C->Emite("1", TModoEnvioNFSe::envAutomatico, false);
    EXPECT_FALSE(Emite.Sucesso);
    // Exactly one error is expected each time, so the messages of one emission must not remain for
    // the next.
    ASSERT_EQ(Emite.Erros.Count(), 1u);
    EXPECT_EQ(Emite.Erros.PegaItem(0).Codigo, Codigo);
    EXPECT_TRUE(Tem(Emite.Erros.PegaItem(0).Descricao, Texto));
  }

  // The batch query: the list ends at a note without its declaration, and
  // a note without the RPS identification is skipped.
  Notas(0);
  // Notes 70 and 72 are complete, but 71 has no declaration and ends the reading, so 72 is never
  // reached and one note results.
  Resposta("ConsultarLote", "<ConsultarLoteRpsResposta><Situacao>4</Situacao><ListaNfse>" +
                                Nfse("70", "15") + Nfse("71", nullptr) + Nfse("72", "17") +
                                "</ListaNfse></ConsultarLoteRpsResposta>");
  // Here note 73 has an Rps element without identification. That skips just this note, and the
  // reading goes on to 74.
  Resposta("ConsultarLote", "<ConsultarLoteRpsResposta><ListaNfse>" + Nfse("73", "") +
                                Nfse("74", "18") + "</ListaNfse></ConsultarLoteRpsResposta>");
  TNFSeConsultaLoteRpsResponse& Lote = C->WebService().ConsultaLoteRps;
  Lote.Protocolo = "P1";
  Provedor().ConsultaLoteRps();
  EXPECT_TRUE(Lote.Sucesso);
  EXPECT_EQ(Lote.Erros.Count(), 0u);
  EXPECT_EQ(Lote.Situacao, "4");
  ASSERT_EQ(C->NotasFiscais().Count(), 1u);
  EXPECT_EQ(C->NotasFiscais().PegaItem(0).NFSe.Numero, "70");
  EXPECT_TRUE(Tem(Recebidas().back().Corpo, "<Protocolo>P1</Protocolo><Versao>1.00</Versao>"));
  // The protocol is assigned again so that the second query does not depend on what the first left
  // in the response.
  Lote.Protocolo = "P1";
  Provedor().ConsultaLoteRps();
  // The second answer adds note 74 beside note 70: the notes already loaded are kept, and those
  // with an unknown RPS are appended.
  ASSERT_EQ(C->NotasFiscais().Count(), 2u);
  EXPECT_EQ(C->NotasFiscais().PegaItem(1).NFSe.Numero, "74");

  // The query by RPS keeps the RPS number read; the range query.
  Resposta("ConsultarNFSeRps", "<ConsultarNfseRpsResposta>" + Nfse("70", "15") +
                                   "</ConsultarNfseRpsResposta>");
  TNFSeConsultaNFSeporRpsResponse& PorRps = C->WebService().ConsultaNFSeporRps;
  // RPS 15 belongs to note 70, loaded by the batch query above.
  PorRps.NumeroRps = "15";
  PorRps.SerieRps = "A";
  PorRps.TipoRps = "-2";
  Provedor().ConsultaNFSeporRps();
  EXPECT_TRUE(PorRps.Sucesso);
  EXPECT_EQ(PorRps.NumeroRps, "15");
  EXPECT_TRUE(Tem(Recebidas().back().Corpo,
                  "<IdentificacaoRps><Numero>15</Numero><Serie>A</Serie><Tipo>-2</Tipo>"
                  "</IdentificacaoRps><IdentificacaoPrestador>"));
  // The note found is already in the list and is updated there, so the count does not grow.
  EXPECT_EQ(C->NotasFiscais().Count(), 2u);

  Resposta("ConsultarNFSePorFaixa", "<ConsultarNfseFaixaResposta><ListaNfse/>"
                                    "</ConsultarNfseFaixaResposta>");
  TNFSeConsultaNFSeResponse& Faixa = C->WebService().ConsultaNFSe;
  Faixa.InfConsultaNFSe().tpConsulta = 1;
  Faixa.InfConsultaNFSe().NumeroIniNFSe = "1";
  Faixa.InfConsultaNFSe().NumeroFinNFSe = "9";
  Provedor().ConsultaNFSe();
  // An empty list is reported as X203 after the answer was read; the request itself was sent, as
  // the check below shows.
  ASSERT_EQ(Faixa.Erros.Count(), 1u);
  EXPECT_EQ(Faixa.Erros.PegaItem(0).Codigo, "X203");
  EXPECT_TRUE(Tem(Recebidas().back().Corpo,
                  "</IdentificacaoPrestador><NumeroNfseInicial>1</NumeroNfseInicial>"
                  "<NumeroNfseFinal>9</NumeroNfseFinal><Versao>1.00</Versao>"));
}

TEST_F(ProvedorAgili, CidadeSoComEnderecoDeRecepcao) {
  // Set before Municipio, so that the city selected next has the reception address and no other.
  ChavesEnderecos = {"ProRecepcionar"};
  Municipio("Agili", "1.00");
  // What the answers contain does not matter here, since only the paths of the two requests are
  // checked.
  Resposta("Recepcionar", "<Resposta/>");
  TNFSeCancelaNFSeResponse& Cancela = C->WebService().CancelaNFSe;
  Cancela.InfCancelamento().NumeroNFSe = "42";
  Cancela.InfCancelamento().CodigoCancelamento = "1";
  Cancela.InfCancelamento().MotivoCancelamento = "m";
  Provedor().CancelaNFSe();
  TNFSeConsultaLoteRpsResponse& Lote = C->WebService().ConsultaLoteRps;
  Lote.Protocolo = "P1";
  Provedor().ConsultaLoteRps();
  // Both the cancellation and the batch query go to the reception address when the city has none
  // of their own.
  const std::vector<TRequisicaoRecebida> Pedidos = Recebidas();
  ASSERT_EQ(Pedidos.size(), 2u);
  for (const TRequisicaoRecebida& P : Pedidos) EXPECT_EQ(P.Caminho, Caminho("Recepcionar"));
}

TEST_F(ProvedorAgili, ChaveNuncaGravadaNemSemHttps) {
  // Saving has to be on, or there would be no files to search.
  C->Configuracoes().Geral().Salvar = true;
  Notas(2);
  Resposta("Recepcionar", "<EnviarLoteRpsResposta><Protocolo>P1</Protocolo>"
                          "</EnviarLoteRpsResposta>");
  C->Emite("1", TModoEnvioNFSe::envAutomatico, false);
  ASSERT_TRUE(C->WebService().Emite.Sucesso);
  // The key must be in the request that was sent; otherwise its absence from the files and the log
  // would prove nothing.
  ASSERT_TRUE(Tem(Recebidas().back().Corpo, Chave));
  size_t Arquivos = 0;
  for (const std::string& Texto : Gravados()) {
    EXPECT_FALSE(Tem(Texto, Chave)) << Texto;
    ++Arquivos;
  }
  // Demands at least three files, so that the loop above cannot pass merely because nothing was
  // saved.
  EXPECT_GE(Arquivos, 3u);
  for (const std::string& Linha : Log) EXPECT_FALSE(Tem(Linha, Chave)) << Linha;

  // The configuration is changed through a reference, so the next query uses the plain http
  // address given here, which points to the same fake server.
  TConfigWebServices& W = Provedor().PegaConfigWebServices();
  *W.Producao.Endereco(TOperacaoNFSe::opConsultarLote) =
      "http://127.0.0.1:" + std::to_string(Falso->Porta()) + Caminho("ConsultarLote");
  const size_t Antes = Recebidas().size();
  TNFSeConsultaLoteRpsResponse& Lote = C->WebService().ConsultaLoteRps;
  Lote.Protocolo = "P1";
  // The provider may refuse either by throwing or by recording an error, and both are accepted.
  // What counts is that there is no success and that the server received nothing.
  try {
    Provedor().ConsultaLoteRps();
  } catch (const std::exception&) {
  }
  EXPECT_FALSE(Lote.Sucesso);
  EXPECT_EQ(Recebidas().size(), Antes);
}

TEST(RegistroAgili, PerfilPassaNaConferencia) {
  // Declared before the component, which receives its address, so that it is destroyed after it.
  TRegistroProvedores Registro;
  Registro.Registra(TnfseProvedor::proAgili, FabricaDe<TVEZuNFSeProviderAgili>(&PerfilAgili()));
  TVEZuNFSeX C(&Registro);
  // The check returns a list of the problems it found, and comparing it with an empty list prints
  // them when the test fails.
  EXPECT_EQ(ConfereRegistroProvedores(Registro, C, KV_ESQUEMAS_NFSE), std::vector<std::string>());
}

}  // namespace TesteAgili
}  // namespace
