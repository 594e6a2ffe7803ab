// The DANFSe layouts of the ISSnet and SimplISS providers: what each prints
// differently from the portrait layout.
#include <functional>

#include "tests/nfse/impressao/NotasDANFSe.h"

namespace NFSe {

namespace {

// One row of a layout test. Nome labels the failures, Prepara changes the note and the print
// settings, and the two lists hold text that must and must not appear in the printed PDF.
struct TCaso {
  const char* Nome;
  TPrepara Prepara;
  std::vector<std::string> Presentes;
  std::vector<std::string> Ausentes;
};

class DANFSeProvedores : public DANFSeTeste {
protected:
  // Prints one PDF per case and searches its extracted text. The cases share the fixture's
  // component, so the state that a case may have changed is put back at the top of the loop.
  void Confere(TnfseProvedor Leiaute, const std::vector<TCaso>& Casos) {
    for (const TCaso& Caso : Casos) {
      SCOPED_TRACE(Caso.Nome);
      C->NotasFiscais().Clear();
      // Only the settings on these lines are restored. A case that changes some other print
      // setting would carry it into the cases after it, so add the reset here first.
      Impressao.Producao = TnfseSimNao::snSim;
      Impressao.ImprimeCanhoto = false;
      Impressao.OutrasInformacaoesImp = Impressao.Prefeitura = Impressao.Site = "";
      Provedor(Leiaute);
      TNFSe& N = NovaNota("123");
      // Prepara runs after the defaults are in place, so its values win, and before Pdf, so they
      // reach the page.
      Caso.Prepara(N, Impressao);
      const std::string Texto = TextoDoPdf(Pdf(N));
      // EXPECT rather than ASSERT lets one run report each missing text of the case; the message
      // carries the whole page text for comparison.
      for (const std::string& Parte : Caso.Presentes) EXPECT_TRUE(Contem(Texto, Parte)) << Parte << "\n" << Texto;
      for (const std::string& Parte : Caso.Ausentes) EXPECT_FALSE(Contem(Texto, Parte)) << Parte << "\n" << Texto;
    }
  }
};

// Confere calls Prepara for every case, so a case that tests the plain defaults still needs a
// callable.
void Nada(TNFSe&, TVEZuNFSeXDANFSeRL&) {}

}  // namespace

// The Construção Civil block is expected when the note has an Art, and also in homologation
// without one. A CpfCnpj of ten digits, 1234567890, must gain a leading zero and print as the CPF
// 012.345.678-90.
TEST_F(DANFSeProvedores, ISSnet) {
  Confere(TnfseProvedor::proISSNet,
          {{"completa",
            [](TNFSe& N, TVEZuNFSeXDANFSeRL& D) {
              // Semicolons separate the heading's parts. Five are given and three are expected, so
              // Quarta and Quinta must be dropped.
              D.Prefeitura = "Prefeitura de Campinas;Secretaria de Finanças;Departamento do ISS;Quarta;Quinta";
              D.ImprimeCanhoto = true;
              // Checks the number format: 12345.6 must print as 12.345,60.
              N.Servico.Valores.ValorPis = 12345.6;
              N.DescricaoCodigoTributacaoMunicipio = "Programação";
              // This text and the complementary one must come out joined, in this order: "Da nota
              // Complementar".
              N.OutrasInformacoes = "Da nota";
              N.InformacoesComplementares = "Complementar";
              // Filled in so that the expected absence of "incidencia" is tested with a value
              // present.
              N.Servico.MunicipioIncidencia = 3509502;
            },
            {"Prefeitura de Campinas", "Secretaria de Finanças", "Departamento do ISS",
             "Número do Documento 123", "Nota FIscal de Serviço Eletrônica - NFS-e", "Número da Nota 00000000123",
             "Valor Total dos Serviços R$ 1.234,56", "PIS R$ 12.345,60", "Valor Líquido da Nota Fiscal R$ 1.234,56",
             "Atividade do Município Programação", "Alíquota 5,00", "Data de Geração da NFS-e 02/05/2024 14:30:00",
             "Data de Competência/Emissão 01/05/2024", "Cód de Autenticidade ABCD1234",
             "Informações Adicionais Da nota Complementar"},
            {"Quarta", "Quinta", "Construção Civil", "AMBIENTE DE HOMOLOGAÇÃO", "incidencia"}},
           {"com obra", [](TNFSe& N, TVEZuNFSeXDANFSeRL&) { N.ConstrucaoCivil.Art = "ART-77"; },
            {"Construção Civil", "Código ART: ART-77"}, {"AMBIENTE DE HOMOLOGAÇÃO"}},
           {"homologação", [](TNFSe&, TVEZuNFSeXDANFSeRL& D) { D.Producao = TnfseSimNao::snNao; },
            {"Construção Civil", "AMBIENTE DE HOMOLOGAÇÃO - SEM VALOR FISCAL"}, {}},
           {"cancelada em produção",
            [](TNFSe& N, TVEZuNFSeXDANFSeRL&) { N.SituacaoNfse = TStatusNFSe::snCancelado; },
            {"NFS-e CANCELADA"}, {"HOMOLOGAÇÃO"}},
           {"tomador por tamanho",
            [](TNFSe& N, TVEZuNFSeXDANFSeRL&) { N.Tomador.IdentificacaoTomador.CpfCnpj = "1234567890"; },
            {"CPF/CNPJ: 012.345.678-90", "CEP: 01310-100", "I.M.:", "E-mail: compras@cliente.com.br"}, {}},
           {"informações do componente",
            [](TNFSe& N, TVEZuNFSeXDANFSeRL& D) {
              // Both sources are filled: in this layout the component's text replaces the note's.
              // Its semicolon must not reach the page, which reads "Do componente em duas".
              N.OutrasInformacoes = "Da nota";
              D.OutrasInformacaoesImp = "Do componente;em duas";
            },
            {"Informações Adicionais Do componente em duas"}, {"Da nota"}}});
}

TEST_F(DANFSeProvedores, ISSnetQRCodeNoPrestadorESiteNoRodape) {
  Provedor(TnfseProvedor::proISSNet);
  Impressao.Site = "www.kovra.com.br";
  TNFSe& N = NovaNota("123");
  N.Link = "https://issnet.exemplo.gov.br/nfse?n=123&c=ABCD1234";
  const std::string Arquivo = Pdf(N);
  GravaPng(N, "DANFSeISSnet");
  const std::vector<TPalavra> Lista = Palavras(Arquivo);
  const TPalavra& Prestador = Procura(Lista, "Prestador");
  const TPalavra& DadosNota = Procura(Lista, "Identificação");
  // The band searched runs from just above "Prestador" towards "Identificação", so a code printed
  // in another block does not satisfy the test. Comparing with a one-element list also rejects a
  // second code in the band.
  EXPECT_EQ(LeCodigosDaFaixa(Arquivo, 1, Prestador.Y0 - 1, DadosNota.Y0 - Prestador.Y0 - 1),
            std::vector<std::string>{"QR-Code:" + N.Link});
  // From here on this name hides the fixture's print component, so settings must be changed above
  // this line.
  const TPalavra& Impressao = Procura(Lista, "IMPRESSÃO:");
  const TPalavra& Site = Procura(Lista, "www.kovra.com.br");
  // The site must start below the print line, with a gap under 5: if that line ends at 800, the
  // site has to start between 800 and 805.
  EXPECT_GT(Site.Y0, Impressao.Y1);
  EXPECT_LT(Site.Y0 - Impressao.Y1, 5);
}

TEST_F(DANFSeProvedores, SimplISS) {
  Confere(TnfseProvedor::proSimplISS,
          {{"completa",
            [](TNFSe& N, TVEZuNFSeXDANFSeRL& D) {
              D.ImprimeCanhoto = true;
              // Unlike the ISSnet heading test, the parts are expected as one run of text, with a
              // space in place of the semicolon.
              D.Prefeitura = "Prefeitura de Campinas;Secretaria de Finanças";
              N.OutrasInformacoes = "Da nota";
              N.InformacoesComplementares = "Complementar";
              // Precedence is the reverse of ISSnet: the note's own text wins and this one must
              // not print. The next case leaves the note's text out and expects the component's.
              D.OutrasInformacaoesImp = "Do componente";
              // Given a value so that the absence of the "NIF" label is not merely due to an empty
              // field.
              N.Tomador.IdentificacaoTomador.Nif = "PT-509";
              // Selects "Com Retenção". The other cases cover "Sem Retenção", from the note's
              // default, and "Substituição".
              N.Servico.Valores.IssRetido = TnfseSituacaoTributaria::stRetencao;
            },
            {"Prefeitura de Campinas Secretaria de Finanças", "NOTA FISCAL DE SERVIÇOS ELETRÔNICA - NFS-E",
             "Número da Nota Fiscal 00000000123", "Série: E", "Data Emissão: 02/05/2024 14:30",
             "Certificação: ABCD1234", "DADOS DO PRESTADOR", "DADOS DO TOMADOR",
             "CPF/CNPJ: 11.444.777/0001-61", "Valor não Tributável 0,00", "VALOR BRUTO DA NOTA 1.234,56",
             "Recolhimento: Com Retenção", "Mês de Competência: 05/2024", "Nº RPS: 45",
             "Local Recolhimento: Campinas/SP", "Observações: Da nota Complementar",
             "os serviços constantes da Nota Fiscal de Serviço Eletrônica.", "NÚMERO DA NOTA FISCAL 00000000123",
             "Certificação ABCD1234"},
            {"Do componente", "NIF", "DETALHAMENTO ESPECIFICO"}},
           {"informação do componente sem a da nota",
            [](TNFSe&, TVEZuNFSeXDANFSeRL& D) { D.OutrasInformacaoesImp = "Do componente"; },
            {"Observações: Do componente", "Recolhimento: Sem Retenção"}, {}},
           {"substituição",
            [](TNFSe& N, TVEZuNFSeXDANFSeRL&) {
              N.Servico.Valores.IssRetido = TnfseSituacaoTributaria::stSubstituicao;
              // The work code alone must bring up the construction block, which the first case
              // expects to be absent.
              N.ConstrucaoCivil.CodigoObra = "OB-1";
            },
            {"Recolhimento: Substituição", "DETALHAMENTO ESPECIFICO DA CONSTRUÇÃO CIVIL", "Código da Obra: OB-1"},
            {}},
           {"homologação", [](TNFSe&, TVEZuNFSeXDANFSeRL& D) { D.Producao = TnfseSimNao::snNao; },
            {"AMBIENTE DE HOMOLOGAÇÃO - SEM VALOR FISCAL"}, {"Recebi(emos)"}},
           {"sem canhoto", Nada, {}, {"Recebi(emos)", "NÚMERO DA NOTA FISCAL"}}});
}

TEST_F(DANFSeProvedores, SimplISSItens) {
  // With detailing on, the item table takes the place of the general description, hence the check
  // below that "Consultoria em sistemas" is gone.
  Provedor(TnfseProvedor::proSimplISS).PegaConfigGeral().DetalharServico = true;
  TNFSe& N = NovaNota("8");
  // One item per value, so both the Sim and the Não of the Tributável column are printed.
  for (const TnfseSimNao Tributavel : {TnfseSimNao::snSim, TnfseSimNao::snNao}) {
    TItemServicoCollectionItem& Item = N.Servico.ItemServico.AdicionaItem();
    Item.Descricao = Tributavel == TnfseSimNao::snSim ? "Instalação" : "Deslocamento";
    Item.Quantidade = 3;
    // The total is never assigned here: 3 × 1000.5 gives 3001.5, expected on the page as 3.001,50.
    Item.ValorUnitario = 1000.5;
    Item.Tributavel = Tributavel;
  }
  const std::string Texto = TextoDoPdf(Pdf(N));
  GravaPng(N, "DANFSeSimplISS");
  EXPECT_TRUE(Contem(Texto, "Item Tributável Qtde Vl.Unitário R$ Total R$")) << Texto;
  EXPECT_TRUE(Contem(Texto, "Instalação Sim 3,00 1.000,50 3.001,50")) << Texto;
  EXPECT_TRUE(Contem(Texto, "Deslocamento Não 3,00 1.000,50 3.001,50")) << Texto;
  EXPECT_FALSE(Contem(Texto, "Consultoria em sistemas")) << Texto;
  // Read from the note after printing, to check that the computed total is held in the item too
  // and not just on the page.
  EXPECT_DOUBLE_EQ(N.Servico.ItemServico.PegaItem(1).ValorTotal, 3001.5);
  EXPECT_DOUBLE_EQ(N.Servico.ItemServico.PegaItem(1).ValorISS, 0);
}

}  // namespace NFSe
