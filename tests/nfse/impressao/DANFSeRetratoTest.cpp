// The portrait DANFSe: what each kind of note prints, the items of a
// provider that itemises, the QR code of the note's link and the place of
// the service once a note has been read.
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "platform/report/Unidades.h"
#include "nfse/impressao/DANFSeRLRetrato.h"
#include "nfse/providers/PadraoNacional/PadraoNacional.h"
#include "tests/nfse/impressao/NotasDANFSe.h"

namespace NFSe {

namespace {

// Adds nothing to the common fixture; it gives these tests a suite name of their own.
class DANFSeRetrato : public DANFSeTeste {};

}  // namespace

// Each case starts from the note that PreencheNota fills, changes it or the component through
// Prepara, prints it and looks for phrases in the text of the PDF. Whitespace is already collapsed
// there, so a phrase may run across lines or neighbouring fields, as "Data e Hora de Emissão
// 02/05/2024 Página" does.
TEST_F(DANFSeRetrato, TextosDeCadaNota) {
  const struct {
    const char* Nome;
    TnfseProvedor Provedor;
    TPrepara Prepara;
    std::vector<std::string> Presentes;
    // Phrases that must not be printed, which is how a case shows that one text took the place of
    // another.
    std::vector<std::string> Ausentes;
  } Casos[] = {
      {"completa",
       TnfseProvedor::proBetha,
       [](TNFSe&, TVEZuNFSeXDANFSeRL& D) { D.Prefeitura = "Prefeitura de Campinas;Secretaria de Finanças"; },
       {"Prefeitura de Campinas Secretaria de Finanças", "Número da Nota 00000000123",
        "Data e Hora de Emissão 02/05/2024 14:30:00", "Competência: 05/2024", "Num. RPS/Ser.: 45/A",
        "Código de Verificação: ABCD1234", "Nome/Razão Social: Serviços Ação Ltda",
        "CPF/CNPJ: 12.345.678/0001-95", "Endereço: Avenida Paulista, 1000 - Bela Vista - CEP: 01310-100",
        "Consultoria em sistemas de gestão", "01.07 - Suporte técnico em informática",
        "VALOR TOTAL DA NOTA = R$ 1.234,56", "DATA E HORA DA IMPRESSÃO:", "USUÁRIO: Maria",
        "Desenvolvido por Kovra Empresarial"},
       {"AMBIENTE DE HOMOLOGAÇÃO", "NFS-e CANCELADA", "Recebi(emos)", "Chave de Acesso:",
        "Município de Prestação do Serviço:", "NIF:"}},
      {"emitida à meia-noite, sem competência",
       TnfseProvedor::proBetha,
       [](TNFSe& N, TVEZuNFSeXDANFSeRL&) {
         // A date with no time part is midnight, and the note then prints the date alone, with no
         // 00:00 after it.
         N.DataEmissao = EncodeDate(2024, 5, 2);
         // A zero date leaves the caption in place with nothing behind it, so the caption of the
         // RPS follows at once.
         N.Competencia = 0;
       },
       {"Data e Hora de Emissão 02/05/2024 Página", "Competência: Num. RPS/Ser.:"},
       {"00:00"}},
      {"tomador no exterior",
       TnfseProvedor::proBetha,
       [](TNFSe& N, TVEZuNFSeXDANFSeRL&) {
         // With the state "EX" the address is cut to street and country: the district is gone, and
         // the blanks around " Rua Augusta " and "Portugal " are trimmed.
         N.Tomador.Endereco.UF = "EX";
         N.Tomador.Endereco.Endereco = " Rua Augusta ";
         N.Tomador.Endereco.xPais = "Portugal ";
       },
       {"Endereço: Rua Augusta, Pais: Portugal"},
       {"Bela Vista"}},
      {"tomador sem rua",
       TnfseProvedor::proBetha,
       [](TNFSe& N, TVEZuNFSeXDANFSeRL& D) {
         // Without a street in the note the component's address stands in for it. The district
         // goes too, but the CEP still comes from the note.
         N.Tomador.Endereco.Endereco.clear();
         D.Tomador.Endereco = "Rua da Opção";
       },
       {"Endereço: Rua da Opção - CEP: 01310-100"},
       {"Bela Vista"}},
      {"tomador com NIF",
       TnfseProvedor::proBetha,
       [](TNFSe& N, TVEZuNFSeXDANFSeRL&) { N.Tomador.IdentificacaoTomador.Nif = "PT-509.876"; },
       {"NIF: PT-509.876"},
       {"11.444.777/0001-61"}},
      {"homologação", TnfseProvedor::proBetha,
       [](TNFSe&, TVEZuNFSeXDANFSeRL& D) { D.Producao = TnfseSimNao::snNao; },
       {"AMBIENTE DE HOMOLOGAÇÃO - SEM VALOR FISCAL"}, {"CANCELADA"}},
      {"cancelada pelo componente", TnfseProvedor::proBetha,
       [](TNFSe&, TVEZuNFSeXDANFSeRL& D) { D.Cancelada = true; }, {"NFS-e CANCELADA"}, {"HOMOLOGAÇÃO"}},
      {"cancelada com data", TnfseProvedor::proBetha,
       [](TNFSe& N, TVEZuNFSeXDANFSeRL& D) {
         // A cancellation date is enough to mark the note as cancelled. Both conditions hold here,
         // and only the cancellation is printed: it wins over the notice of the test environment.
         N.NfseCancelamento.DataHora = EncodeDate(2024, 5, 3);
         D.Producao = TnfseSimNao::snNao;
       },
       {"NFS-e CANCELADA"}, {"HOMOLOGAÇÃO"}},
      {"situação cancelada", TnfseProvedor::proBetha,
       [](TNFSe& N, TVEZuNFSeXDANFSeRL&) { N.SituacaoNfse = TStatusNFSe::snCancelado; }, {"NFS-e CANCELADA"},
       {}},
      {"RPS cancelado", TnfseProvedor::proBetha,
       [](TNFSe& N, TVEZuNFSeXDANFSeRL&) { N.StatusRps = TStatusRPS::srCancelado; }, {"NFS-e CANCELADA"}, {}},
      {"outras informações do componente",
       TnfseProvedor::proBetha,
       [](TNFSe& N, TVEZuNFSeXDANFSeRL& D) {
         // Fixes the order of the parts: place of incidence, then the free text, then the
         // complement. The component's text replaces the one in the note, and a semicolon
         // separates lines, so "Primeira linha;Segunda linha" reads as two lines joined by a blank
         // once extracted.
         N.Servico.MunicipioIncidencia = 3509502;
         N.Servico.xMunicipioIncidencia = "Campinas";
         N.OutrasInformacoes = "Texto da nota";
         N.InformacoesComplementares = "Complemento;final";
         D.OutrasInformacaoesImp = "Primeira linha;Segunda linha";
       },
       {"OUTRAS INFORMAÇÕES Cod/Municipio da incidencia do ISSQN: 3509502 / Campinas Primeira linha Segunda "
        "linha Complemento final"},
       {"Texto da nota"}},
      {"outras informações da nota",
       TnfseProvedor::proBetha,
       [](TNFSe& N, TVEZuNFSeXDANFSeRL&) { N.OutrasInformacoes = "Texto;da nota"; },
       {"OUTRAS INFORMAÇÕES Texto da nota DATA"},
       {}},
      {"com canhoto",
       TnfseProvedor::proBetha,
       [](TNFSe&, TVEZuNFSeXDANFSeRL& D) { D.ImprimeCanhoto = true; },
       {"Recebi(emos) de Serviços Ação Ltda",
        "os serviços constantes da Nota Fiscal Eletronica de Serviço (NFSe) ao lado.",
        "Emissão:02/05/24-Tomador:Cliente Exemplo SA-Total:1.234,56", "DATA _______ / _______ / __________",
        "Identificação e Assinatura do Recebedor", "Número da Nota 00000000123"},
       {}},
      {"padrão nacional",
       TnfseProvedor::proPadraoNacional,
       [](TNFSe& N, TVEZuNFSeXDANFSeRL&) { N.OptanteSN = TOptanteSN::osnOptanteMEEPP; },
       {"Chave de Acesso: ABCD1234", "Opção Simples Nacional ME/EPP"},
       {"Código de Verificação:", "Natureza da Operação", "Incentivador Cultural"}},
      {"número que não é número",
       TnfseProvedor::proBetha,
       [](TNFSe& N, TVEZuNFSeXDANFSeRL& D) {
         // The number is printed as eleven digits; "12A" does not convert, so it comes out as
         // eleven zeros and the letters appear nowhere.
         N.Numero = "12A";
         D.ImprimeCanhoto = true;
       },
       {"Número da Nota 00000000000", "Número da Nota 00000000000"},
       {"12A"}},
      {"atividade sem item da lista",
       TnfseProvedor::proBetha,
       [](TNFSe& N, TVEZuNFSeXDANFSeRL& D) {
         // With no description of the service item the component's Atividade is printed, under a
         // caption of its own.
         N.Servico.xItemListaServico.clear();
         D.Atividade = "Desenvolvimento de programas";
       },
       {"Atividade: Desenvolvimento de programas"},
       {"Código do Serviço:"}},
  };
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Nome);
    // The cases share one component and one fixture, so the notes of the case before are dropped
    // first.
    C->NotasFiscais().Clear();
    // Every option of Impressao that a Prepara above may change goes back to its starting value; a
    // new case that touches another option must add it here, or it leaks into the cases after it.
    Impressao.Producao = TnfseSimNao::snSim;
    Impressao.Cancelada = Impressao.ImprimeCanhoto = false;
    Impressao.OutrasInformacaoesImp = Impressao.Atividade = Impressao.Prefeitura = Impressao.Tomador.Endereco = "";
    Provedor(Caso.Provedor);
    TNFSe& N = NovaNota("123");
    // Runs after the note has been filled and the options reset, so what the case sets is what
    // gets printed.
    Caso.Prepara(N, Impressao);
    const std::string Texto = TextoDoPdf(Pdf(N));
    // EXPECT and not ASSERT, so one run reports every phrase that fails, together with the whole
    // text.
    for (const std::string& Parte : Caso.Presentes) EXPECT_TRUE(Contem(Texto, Parte)) << Parte << "\n" << Texto;
    for (const std::string& Parte : Caso.Ausentes) EXPECT_FALSE(Contem(Texto, Parte)) << Parte << "\n" << Texto;
  }
}

// With DetalharServico on, the items are printed as a table in place of the service description.
// One item leaves its total and tax to be worked out, the other states them.
TEST_F(DANFSeRetrato, ItensDoProvedorQueDetalha) {
  Provedor(TnfseProvedor::proBetha).PegaConfigGeral().DetalharServico = true;
  TNFSe& N = NovaNota("5");
  // This reference is used again after a second AdicionaItem and after printing, so the list has
  // to keep its items in place as it grows.
  TItemServicoCollectionItem& Calculado = N.Servico.ItemServico.AdicionaItem();
  Calculado.Descricao = "Horas de suporte";
  // ValorTotal and ValorISS are left unset: 2 x 617.28 gives 1234.56, and 5% of that is 61.728,
  // printed as 61,73.
  Calculado.Quantidade = 2;
  Calculado.ValorUnitario = 617.28;
  Calculado.BaseCalculo = 1234.56;
  Calculado.Aliquota = 5;
  TItemServicoCollectionItem& Informado = N.Servico.ItemServico.AdicionaItem();
  Informado.Descricao = "Visita técnica";
  Informado.Quantidade = 1;
  Informado.ValorUnitario = 10;
  // Deliberately unlike 1 x 10: a stated total must be printed as 9,00 and not be replaced by the
  // product.
  Informado.ValorTotal = 9;
  Informado.BaseCalculo = 9;
  // Stated without a rate, so 0,30 can only come from this field.
  Informado.ValorISS = 0.3;
  const std::string Texto = TextoDoPdf(Pdf(N));
  EXPECT_TRUE(Contem(Texto, "Descrição Valor Unitário Qtde Valor do Serviço Base de Cálculo (%) ISS")) << Texto;
  EXPECT_TRUE(Contem(Texto, "Horas de suporte 617,28 2,00 1.234,56 1.234,56 61,73")) << Texto;
  EXPECT_TRUE(Contem(Texto, "Visita técnica 10,00 1,00 9,00 9,00 0,30")) << Texto;
  EXPECT_FALSE(Contem(Texto, "DISCRIMINAÇÃO DOS SERVIÇOS")) << Texto;
  EXPECT_FALSE(Contem(Texto, "Consultoria em sistemas")) << Texto;
  // Printing writes the worked-out values back into the items of the note, although Pdf receives
  // it as const.
  EXPECT_DOUBLE_EQ(Calculado.ValorTotal, 1234.56);
  // The stored tax keeps its third decimal, 61.728; only the printed text is rounded to cents.
  EXPECT_NEAR(Calculado.ValorISS, 61.728, 1e-9);
  // The stated total is still 9 after printing, so nothing was written over it.
  EXPECT_DOUBLE_EQ(Informado.ValorTotal, 9);
}

// The code is checked twice: read back from the PDF to prove its content, then measured on a
// rendered page to prove its place.
TEST_F(DANFSeRetrato, QRCodeDoLinkAoLadoDasOutrasInformacoes) {
  Provedor(TnfseProvedor::proBetha);
  TNFSe& N = NovaNota("9");
  // The query string carries ?, = and &, so the comparison below also shows that the link is
  // encoded unchanged.
  N.Link = "https://nfse.campinas.sp.gov.br/consulta?n=9&c=ABCD1234&v=1234.56";
  N.OutrasInformacoes = "Obs";
  const std::string Arquivo = Pdf(N);
  GravaPng(N, "DANFSeRetrato");
  // The caption is looked up in the PDF, and the strip searched for codes is placed relative to it
  // instead of at a fixed height.
  const TPalavra& Titulo = Procura(Palavras(Arquivo), "INFORMAÇÕES");
  EXPECT_EQ(LeCodigosDaFaixa(Arquivo, 1, Titulo.Y0 - 2, 27), std::vector<std::string>{"QR-Code:" + N.Link});

  // The band's top is the caption's, 2 pixels above it; the code fills 648 to 738.
  std::unique_ptr<TfrlXDANFSeRL> F = TfrlXDANFSeRLRetrato::Cria(N, Impressao);
  const Rel::TDocumento Documento = F->RLNFSe.Prepara();
  // The scan below uses layout positions directly as pixel indexes, which needs a picture drawn at
  // this resolution.
  const Rel::TImagemPagina Imagem = Rel::ImagemPagina(Documento, 0, 96);
  const TPalavra& Legenda = Procura(Palavras(Documento, Pasta), "INFORMAÇÕES");
  const double Esquerda = Rel::UnidadesDeMm(6);
  // Palavras gives the caption's place in millimetres, so it is converted to layout units before
  // it is compared with pixels.
  const double Topo = Rel::UnidadesDeMm(Legenda.Y0);
  // Min starts at the far right and Max at zero, so an area with no dark pixel fails the checks
  // below instead of passing them.
  int Min = Imagem.Largura, Max = 0;
  // Looks for dark pixels from 4 to 87 pixels below the caption's top and from 400 to 744 right of
  // the margin, wide enough to catch a code drawn too far to either side. The mask drops the top
  // byte of the pixel; a grey of 0x3F3F3F counts as dark and 0x404040 does not.
  for (int Y = static_cast<int>(Topo) + 4; Y < static_cast<int>(Topo) + 88; ++Y)
    for (int X = static_cast<int>(Esquerda + 400); X < static_cast<int>(Esquerda + 745); ++X)
      if ((Imagem.Pixels[static_cast<size_t>(Y * Imagem.Largura + X)] & 0xFFFFFF) < 0x404040) {
        Min = std::min(Min, X);
        Max = std::max(Max, X);
      }
  // One pixel of slack on the outer edges. The inner limits, 12 pixels in from 648 and from 738,
  // make the code span at least 66 pixels, so one drawn too small fails as well.
  EXPECT_GE(Min, Esquerda + 648 - 1);
  EXPECT_LT(Min, Esquerda + 660);
  EXPECT_LE(Max, Esquerda + 738 + 1);
  EXPECT_GT(Max, Esquerda + 726);
}

// A national NFS-e read from its document prints the net value it states
// (990,00), not the one its retentions give (987,66).
TEST_F(DANFSeRetrato, LiquidoDaPropriaNota) {
  // The fixture registers a test provider under proPadraoNacional; this registry holds the real
  // one, which reads the document. It is declared before Componente, which keeps its address.
  TRegistroProvedores Nacional;
  RegistraPadraoNacional(Nacional);
  TVEZuNFSeX Componente(&Nacional);
  Componente.Configuracoes().ArquivoChave = Pasta / "chave";
  Componente.Configuracoes().Geral().Provedor = TnfseProvedor::proPadraoNacional;
  Componente.CriaProvedor();
  std::ifstream Arquivo(std::string(KV_PASTA_FIXTURES) + "/nfse/PadraoNacional/nfse-completa.xml",
                        std::ios::binary);
  std::string Xml((std::istreambuf_iterator<char>(Arquivo)), std::istreambuf_iterator<char>());
  const std::string Liquido = "<vLiq>987.66</vLiq>";
  // Stops here if the fixture no longer holds this value: replace would throw on the npos that
  // find returns.
  ASSERT_NE(Xml.find(Liquido), std::string::npos);
  // Now the stated net value differs from the one worked out from the retentions, so the printed
  // figure tells which of the two was used.
  Xml.replace(Xml.find(Liquido), Liquido.size(), "<vLiq>990.00</vLiq>");
  Componente.NotasFiscais().CarregaXml(Xml, false);
  Impressao.AtribuiVEZuNFSe(&Componente);
  const std::string Texto = TextoDoPdf(Pdf(Componente.NotasFiscais().PegaItem(0).NFSe));
  // Links the fixture's component again before the local one is destroyed; the text has already
  // been taken out of the PDF.
  Impressao.AtribuiVEZuNFSe(C.get());
  EXPECT_TRUE(Contem(Texto, "(=) Valor Líquido 990,00")) << Texto;
  EXPECT_FALSE(Contem(Texto, "987,66")) << Texto;
}

// The place of the service is printed only for a note that was read, and only if the provider's
// parameters do not suppress it.
TEST_F(DANFSeRetrato, LocalDaPrestacaoDepoisDeLerUmaNota) {
  const struct {
    const char* Caso;
    bool Le;
    const char* Params;
    bool Imprime;
  } Casos[] = {{"sem leitura", false, "", false},
               {"lida", true, "", true},
               {"lida sem o local", true, "NaoImprimirLocalPrestServ:", false}};
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Caso);
    C->NotasFiscais().Clear();
    IVEZuNFSeXProvider& P = Provedor(TnfseProvedor::proBetha);
    // Assigned in every round, with an empty text too, and before the reading, so each case is
    // read and printed under its own parameters.
    P.PegaConfigGeral().Params.AtribuiParams(Caso.Params);
    if (Caso.Le) C->NotasFiscais().CarregaXml("<Nfse><Numero>31</Numero></Nfse>", false);
    TNFSe& N = Caso.Le ? C->NotasFiscais().PegaItem(0).NFSe : NovaNota("31");
    // Set by hand on both kinds of note, so the presence of the value is not what separates the
    // cases.
    N.Servico.MunicipioPrestacaoServico = "Campinas/SP";
    const std::string Texto = TextoDoPdf(Pdf(N));
    EXPECT_EQ(Contem(Texto, "Município de Prestação do Serviço: Campinas/SP"), Caso.Imprime) << Texto;
  }
}

}  // namespace NFSe
