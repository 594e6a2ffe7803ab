// The DAMDFE and the MDF-e event printout end to end: the link with the
// component, PDFs read back with poppler and zbar, and the dispatcher's
// contract.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>

#include "fiscal/core/Auxiliar.h"
#include "fiscal/mdfe/EventoMDFe.h"
#include "fiscal/mdfe/MDFeDAMDFeRL.h"
#include "fiscal/mdfe/Manifestos.h"
#include "fiscal/mdfe/VEZuMDFe.h"
#include "fiscal/nfe/VEZuNFe.h"
#include "platform/report/Visualizacao.h"
#include "tests/fiscal/mdfe/Manifestos.h"
#include "tests/platform/report/Ferramentas.h"

using namespace MDFe;

namespace {

// Runs the action and returns the text of the exception it throws. With a narrower E, an exception
// of another type passes through and fails the test, so E also checks the type. The text returned
// when nothing is thrown matches no message expected in these tests.
template <class E = std::exception>
std::string Falha(const std::function<void()>& Faz) {
  try {
    Faz();
  } catch (const E& Erro) {
    return Erro.what();
  }
  return "(não falhou)";
}

// pdftotext's words of every page joined by single blanks.
std::string TextoDoPdf(const std::string& Arquivo) {
  std::string Saida;
  // The "-" sends the text to standard output, where it is captured. On failure a marker text is
  // returned, which contains none of the phrases looked for.
  if (Executa({"pdftotext", "-raw", Arquivo, "-"}, &Saida) != 0) return "(falhou)";
  // Line breaks count as blanks, so a phrase that the layout wraps or splits between fields can
  // still be searched as one string.
  return std::regex_replace(Saida, std::regex("\\s+"), " ");
}

// 58 is the document model of the MDF-e; the NF-e keys further down use 55.
std::string Chave(int Numero) {
  return ChaveValida("58", Numero);
}

// Stands in for cases that need no preparation. The loop calls Prepara without testing it, and an
// empty std::function would throw.
void Nada(TMDFe&, TVEZuMDFeDAMDFeRL&) {}

// A road manifest of São Paulo, authorised in homologation.
void Autorizado(TMDFe& M, int Numero) {
  // The sample data comes first, because the lines below replace its number, ID and protocol.
  Rodoviario(M);
  M.ide.nMDF = Numero;
  M.infMDFe.ID = "MDFe" + Chave(Numero);
  // Status 100 means authorised. Several cases below change only this value to reach another
  // message.
  M.procMDFe.cStat = 100;
  M.procMDFe.xMotivo = "Autorizado o uso do MDF-e";
  M.procMDFe.nProt = "935240000012345";
  // Dates count in days, so 0.75 is 18:00, which the printout shows as "31/05/2024 18:00:00".
  M.procMDFe.dhRecbto = EncodeDate(2024, 5, 31) + 0.75;
}

// A separate overload and not a default argument, because Caso::Monta is a plain pointer to a
// function taking only the manifest.
void Autorizado(TMDFe& M) {
  Autorizado(M, 1234);
}

// NF-e keys of a document list, told apart by their number (from 121, so
// that no group of their spaced form stands in the manifest's own key).
void AdicionaNFes(TMDFe& M, int Quantidade) {
  // The sample's own NF-e entries are dropped, so the municipality ends up with exactly Quantidade
  // of them.
  auto& Mun = M.infDoc.infMunDescarga.PegaItem(0);
  Mun.infNFe.Limpa();
  for (int I = 0; I < Quantidade; ++I) Mun.infNFe.CriaItem().chNFe = ChaveValida("55", 121 + I);
}

// The group of the spaced key that holds the last digits of the number.
std::string GrupoNumero(int I) {
  // Offset 32 is a multiple of four, so the slice is the ninth block of the key as printed in
  // groups of four. In the key's layout the document number ends at offset 33, so for number 121
  // the block begins with "21".
  return ChaveValida("55", 121 + I).substr(32, 4);
}

// Gives each test a component and a printer already linked to each other, with output going to a
// temporary folder. Tests may print a manifest passed by pointer or let the printer take those
// held by the component.
class ImpressaoDAMDFe : public testing::Test {
protected:
  void SetUp() override {
    Impressao.AtribuiPathPDF(Pasta / "pdf");
    Impressao.EnderecoConsulta = "https://dfe-portal.svrs.rs.gov.br/mdfe/consulta";
    Impressao.Sistema = "Kovra Empresarial";
    Impressao.Usuario = "Maria";
    Impressao.AtribuiVEZuMDFe(&Componente);
  }

  // The manifest goes into the component's own list, which is what print calls without a manifest
  // work on.
  TMDFe& NovoManifesto() { return Componente.Manifestos().AdicionaManifesto().MDFe; }

  // The DAMDFE of the manifest as PDF; its file name.
  std::string Pdf(const TMDFe& M) {
    // The name is read after printing, since it is the print that sets it. The manifest does not
    // have to be in the component's list.
    Impressao.ImprimirDAMDFePDF(&M);
    return Impressao.ArquivoPDF();
  }

  // Members are destroyed in reverse order: the printer goes first, then the component it is
  // linked to, and the folder last, after everything that writes to it.
  TPastaTemporaria Pasta;
  TVEZuMDFe Componente;
  TVEZuMDFeDAMDFeRL Impressao;
};

}  // namespace

// The link is held on both sides, so each change made on one side is checked on the other. The
// steps build on each other and their order matters.
TEST_F(ImpressaoDAMDFe, LigacaoComOComponenteNosDoisSentidos) {
  EXPECT_EQ(Componente.DAMDFE(), &Impressao);
  // Linking the same pair again must change nothing.
  Impressao.AtribuiVEZuMDFe(&Componente);
  EXPECT_EQ(Componente.DAMDFE(), &Impressao);

  TVEZuMDFe Outro;
  // Linking from the component's side moves the printer. Its former component has to let go of it,
  // or two components would point to one printer.
  Outro.AtribuiDAMDFE(&Impressao);
  EXPECT_EQ(Impressao.VEZuMDFe(), &Outro);
  EXPECT_EQ(Componente.DAMDFE(), nullptr);

  TVEZuNFe NFe;
  // A component of another document type is refused with an exception, and the existing link to
  // Outro has to survive the attempt.
  EXPECT_EQ(Falha([&] { Impressao.AtribuiVEZuMDFe(&NFe); }), "DAMDFe deve ser do tipo TVEZuMDFe");
  EXPECT_EQ(Impressao.VEZuMDFe(), &Outro);

  {
    // This printer dies at the end of the block while the component lives on. Its end has to clear
    // the component's pointer, which would otherwise dangle.
    TVEZuMDFeDAMDFeRL Passageira;
    Componente.AtribuiDAMDFE(&Passageira);
    EXPECT_EQ(Passageira.VEZuMDFe(), &Componente);
  }
  EXPECT_EQ(Componente.DAMDFE(), nullptr);
  {
    // The same in the other direction: the component dies first and the printer must be left
    // without one.
    TVEZuMDFe Passageiro;
    Impressao.AtribuiVEZuMDFe(&Passageiro);
  }
  EXPECT_EQ(Impressao.VEZuMDFe(), nullptr);
}

// The base class prints nothing. Each operation throws its own name as the message, so a call that
// a derived class does not override can be recognised. The file and stream forms of
// ImprimirDAMDFePDF give the same name.
TEST_F(ImpressaoDAMDFe, OperacoesDaBaseLevantamSeuNome) {
  TVEZuMDFeDAMDFeClass Base;
  std::ostringstream Fluxo;
  const std::pair<const char*, std::function<void()>> Casos[] = {
      {"ImprimirDAMDFe", [&] { Base.ImprimirDAMDFe(); }},
      {"ImprimirDAMDFePDF", [&] { Base.ImprimirDAMDFePDF(); }},
      {"ImprimirDAMDFePDF", [&] { Base.ImprimirDAMDFePDF(&Fluxo); }},
      {"ImprimirEVENTO", [&] { Base.ImprimirEVENTO(); }},
      {"ImprimirEVENTOPDF", [&] { Base.ImprimirEVENTOPDF(); }},
  };
  for (const auto& [Nome, Faz] : Casos) {
    SCOPED_TRACE(Nome);
    EXPECT_EQ(Falha(Faz), Nome);
  }
}

TEST_F(ImpressaoDAMDFe, ManifestosImpressosComOsTextosDoCaso) {
  // Monta fills the manifest and Prepara then alters it or the printer. Presentes are phrases the
  // PDF has to contain, Ausentes those it must not.
  struct Caso {
    const char* Nome;
    void (*Monta)(TMDFe&);
    std::function<void(TMDFe&, TVEZuMDFeDAMDFeRL&)> Prepara;
    std::vector<std::string> Presentes;
    std::vector<std::string> Ausentes;
  };
  // Most rows start from the authorised road manifest and change one thing, so a difference in the
  // text can be traced to that change. The rows for the other modals are not authorised and
  // therefore also show the notice for a manifest not yet sent.
  const Caso Casos[] = {
      {"rodoviário",
       Autorizado,
       Nada,
       {"MODAL RODOVIÁRIO DE CARGA",
        "ABC-1D23 - SP",
        "XYZ-9A87 - PR",
        "87654321",
        "11223344",
        "José da Silva",
        "111.444.777-35",
        "Responsável pelo Seguro - TOMADOR SERVICO",
        "Seguradora Boa",
        "AP-1",
        "998877",
        "QTDE NF-e 1",
        "PESO TOTAL (Kg) 1.234,5678",
        "935240000012345 31/05/2024 18:00:00",
        "Consulte em: https://dfe-portal.svrs.rs.gov.br/mdfe/consulta",
        "AMBIENTE DE HOMOLOGAÇÃO - SEM VALOR FISCAL",
        "DATA / HORA DA IMPRESSÃO:",
        "- Maria",
        "Kovra Empresarial",
        "Transportes Ação Ltda",
        "Rua das Flores, Centro, 100",
        "São Paulo - SP CEP: 01001-000",
        "CNPJ: 12.345.678/0001-95 IE: 111.222.333.444",
        "Relação dos Documentos Fiscais Eletrônicos",
        "SÉRIE 001",
        "NÚMERO 000.001.234",
        "FOLHA 01/01",
        "31/05/2024 12:00:00",
        "UF Carrega SP",
        "UF Descar. PR"},
       {"MDF-e CANCELADO", "MDF-e ENCERRADO"}},
      {"aéreo",
       Aereo,
       Nada,
       {"MODAL AÉREO DE CARGA", "QTDE CT-e 1", "MDF-E NÃO ENVIADO PARA SEFAZ"},
       {"Placa", "Condutor", "Vale Pedágio", "Embarcação", "AMBIENTE DE HOMOLOGAÇÃO"}},
      {"ferroviário",
       Ferroviario,
       Nada,
       {"MODAL FERROVIÁRIO DE CARGA"},
       {"Placa", "Condutor", "Vale Pedágio", "Embarcação"}},
      {"aquaviário",
       Aquaviario,
       Nada,
       {"MODAL AQUAVIÁRIO DE CARGA", "Código da Embarcação EMB1", "Nome da Embarcação Navio Azul",
        "Nome do Terminal de Carregamento", "QTDE MDF-e 1"},
       {"Placa"}},
      {"qMDFe acima de zero",
       Autorizado,
       [](TMDFe& M, TVEZuMDFeDAMDFeRL&) {
         // A count of MDF-e above zero takes the place of the NF-e count: the 5 is not printed
         // even though it is set.
         M.tot.qMDFe = 2;
         M.tot.qNFe = 5;
       },
       {"QTDE MDF-e 2"},
       {"QTDE NF-e"}},
      {"toneladas",
       Autorizado,
       [](TMDFe& M, TVEZuMDFeDAMDFeRL&) { M.tot.cUnid = cu02; },
       {"PESO TOTAL (Ton)"},
       {"PESO TOTAL (Kg)"}},
      {"contingência sem protocolo",
       Autorizado,
       [](TMDFe& M, TVEZuMDFeDAMDFeRL&) {
         // In contingency without a protocol number, a notice with the 168 hour limit is printed,
         // and it quotes the time of issue, 12:00, not the time of receipt.
         M.ide.tpEmis = teContingencia;
         M.procMDFe.nProt.clear();
       },
       {"EMISSÃO EM CONTINGÊNCIA. Obrigatória a autorização em 168 horas após esta Emissão (31/05/2024 12:00)"},
       {}},
      {"contingência com protocolo",
       Autorizado,
       [](TMDFe& M, TVEZuMDFeDAMDFeRL& I) {
         // Once the manifest has a protocol number the contingency notice goes away. The
         // manifest's own protocol is printed here, not the one set on the printer, unlike the row
         // for normal issue further down.
         M.ide.tpEmis = teContingencia;
         I.Protocolo = "OUTRO";
       },
       {"935240000012345 31/05/2024 18:00:00"},
       {"EMISSÃO EM CONTINGÊNCIA", "OUTRO"}},
      {"nunca enviado",
       Autorizado,
       [](TMDFe& M, TVEZuMDFeDAMDFeRL&) { M.procMDFe.cStat = 0; },
       {"MDF-E NÃO ENVIADO PARA SEFAZ"},
       {"AMBIENTE DE HOMOLOGAÇÃO"}},
      {"produção",
       Autorizado,
       [](TMDFe& M, TVEZuMDFeDAMDFeRL&) { M.ide.tpAmb = taProducao; },
       {},
       {"AMBIENTE DE HOMOLOGAÇÃO", "NÃO ENVIADO"}},
      {"cancelado 101",
       Autorizado,
       [](TMDFe& M, TVEZuMDFeDAMDFeRL&) { M.procMDFe.cStat = 101; },
       {"MDF-e CANCELADO"},
       {}},
      {"Cancelada", Autorizado, [](TMDFe&, TVEZuMDFeDAMDFeRL& I) { I.Cancelada = true; }, {"MDF-e CANCELADO"}, {}},
      {"Encerrado", Autorizado, [](TMDFe&, TVEZuMDFeDAMDFeRL& I) { I.Encerrado = true; }, {"MDF-e ENCERRADO"}, {}},
      {"Encerrado sem 100",
       Autorizado,
       [](TMDFe& M, TVEZuMDFeDAMDFeRL& I) {
         // The closed mark needs status 100. With 110 the denied message is printed, although
         // Encerrado is set.
         I.Encerrado = true;
         M.procMDFe.cStat = 110;
       },
       {"MDF-e DENEGADO"},
       {"MDF-e ENCERRADO"}},
      {"status 135",
       Autorizado,
       [](TMDFe& M, TVEZuMDFeDAMDFeRL&) {
         // For this status the printed message is the manifest's own xMotivo instead of a fixed
         // text.
         M.procMDFe.cStat = 135;
         M.procMDFe.xMotivo = "Evento registrado e vinculado a MDF-e";
       },
       {"Evento registrado e vinculado a MDF-e"},
       {"Autorizado o uso"}},
      {"Protocolo da impressão",
       Autorizado,
       [](TMDFe&, TVEZuMDFeDAMDFeRL& I) { I.Protocolo = "PROTOCOLO-MANUAL 99"; },
       {"PROTOCOLO-MANUAL 99"},
       {"935240000012345"}},
      {"sem relação de documentos",
       Autorizado,
       [](TMDFe&, TVEZuMDFeDAMDFeRL& I) { I.ImprimeDadosExtras = {deValorTotal}; },
       {},
       {"Relação dos Documentos", "NF-e 3524"}},
  };
  for (const Caso& C : Casos) {
    SCOPED_TRACE(C.Nome);
    // Each case gets a new printer, since some rows set Cancelada, Encerrado or Protocolo and
    // these would carry over to the next row. It is linked to no component, so printing a manifest
    // passed by pointer works without one.
    TVEZuMDFeDAMDFeRL Impressora;
    Impressora.AtribuiPathPDF(Pasta / "casos");
    Impressora.EnderecoConsulta = Impressao.EnderecoConsulta;
    Impressora.Sistema = Impressao.Sistema;
    Impressora.Usuario = Impressao.Usuario;
    TMDFe M;
    C.Monta(M);
    // The file name is made from the digits of the ID, so a sample that brings no ID is given one
    // from its number.
    if (M.infMDFe.ID.empty()) M.infMDFe.ID = "MDFe" + Chave(M.ide.nMDF);
    // Runs last, so that a row can override anything set above, on the manifest or on the printer.
    C.Prepara(M, Impressora);
    Impressora.ImprimirDAMDFePDF(&M);
    // The letters of "MDFe" drop out of the ID, which leaves the digits of the key followed by
    // "-mdfe.pdf".
    EXPECT_EQ(Impressora.ArquivoPDF(), Pasta / ("casos/" + SomenteDigitos(M.infMDFe.ID) + "-mdfe.pdf"));
    const std::string Texto = TextoDoPdf(Impressora.ArquivoPDF());
    for (const std::string& P : C.Presentes) EXPECT_NE(Texto.find(P), std::string::npos) << P << "\n" << Texto;
    for (const std::string& A : C.Ausentes) EXPECT_EQ(Texto.find(A), std::string::npos) << A;
  }
}

TEST_F(ImpressaoDAMDFe, LinhasDeVeiculosEObservacaoUmaSobAOutra) {
  TMDFe M;
  Autorizado(M);
  // Both the semicolon and the escaped br tag have to break the line, giving three lines from this
  // one text.
  M.infAdic.infCpl = "Alfa;Beta&lt;br&gt;Gama";
  const std::vector<TPalavra> P = Palavras(Pdf(M));
  const TPalavra& Placa1 = Procura(P, "ABC-1D23");
  const TPalavra& Placa2 = Procura(P, "XYZ-9A87");
  const TPalavra& Rntrc1 = Procura(P, "87654321");
  const TPalavra& Rntrc2 = Procura(P, "11223344");
  // An equal X0 means the same column, and a Y0 larger by more than 1 means a line further down
  // the page. The 0.5 leaves room for rounding in the positions read back.
  EXPECT_NEAR(Placa1.X0, Placa2.X0, 0.5);
  EXPECT_GT(Placa2.Y0, Placa1.Y0 + 1);
  // Each of these numbers has to stand on the line of its own plate, which searching the plain
  // text could not show.
  EXPECT_NEAR(Rntrc1.Y0, Placa1.Y0, 0.5);
  EXPECT_NEAR(Rntrc2.Y0, Placa2.Y0, 0.5);
  const TPalavra& A = Procura(P, "Alfa");
  const TPalavra& B = Procura(P, "Beta");
  const TPalavra& C = Procura(P, "Gama");
  EXPECT_NEAR(A.X0, B.X0, 0.5);
  EXPECT_NEAR(B.X0, C.X0, 0.5);
  EXPECT_GT(B.Y0, A.Y0 + 1);
  EXPECT_GT(C.Y0, B.Y0 + 1);
}

TEST_F(ImpressaoDAMDFe, DocumentosEmDuasColunasPorMunicipio) {
  for (const bool Exibe : {false, true}) {
    SCOPED_TRACE(Exibe);
    TMDFe M;
    Autorizado(M);
    // An odd number of documents leaves the last row half full. Five give the rows 0 and 1, 2 and
    // 3, and then 4 alone in the left column.
    AdicionaNFes(M, 5);
    Impressao.ExibirMunicipioDescarregamento = Exibe;
    const std::string Arquivo = Pdf(M);
    const std::vector<TPalavra> P = Palavras(Arquivo);
    const TPalavra* E[5];
    // The documents are found by one block of their key, because the printed key is split into
    // several words.
    for (int I = 0; I < 5; ++I) E[I] = &Procura(P, GrupoNumero(I));
    EXPECT_NEAR(E[0]->Y0, E[1]->Y0, 0.5);
    EXPECT_NEAR(E[2]->Y0, E[3]->Y0, 0.5);
    EXPECT_GT(E[2]->Y0, E[0]->Y0 + 1);
    EXPECT_GT(E[4]->Y0, E[2]->Y0 + 1);
    // The right column has to start clearly apart from the left one, beyond any rounding.
    EXPECT_LT(E[0]->X0 + 50, E[1]->X0);
    EXPECT_NEAR(E[0]->X0, E[2]->X0, 0.5);
    EXPECT_NEAR(E[0]->X0, E[4]->X0, 0.5);
    EXPECT_NEAR(E[1]->X0, E[3]->X0, 0.5);
    // The municipality heading follows the flag, while the arrangement in columns is the same with
    // and without it.
    const bool Mostrado = TextoDoPdf(Arquivo).find("Município de Descarregamento: Curitiba") != std::string::npos;
    EXPECT_EQ(Mostrado, Exibe);
  }
}

TEST_F(ImpressaoDAMDFe, CodigoDeBarrasEQRCodeLidosDaPagina) {
  TMDFe M;
  Autorizado(M);
  // The codes are read from the rendered page and not from the data, so a barcode that is drawn
  // but cannot be scanned fails here. Each result starts with the kind of code, which is therefore
  // checked too.
  const std::vector<std::string> Codigos = LeCodigosDaFaixa(Pdf(M), 1, 0, 90);
  EXPECT_NE(std::find(Codigos.begin(), Codigos.end(), "CODE-128:" + Chave(1234)), Codigos.end());
  // Autorizado sets no QR text, so the content expected is the one the road sample brings.
  EXPECT_NE(std::find(Codigos.begin(), Codigos.end(), "QR-Code:" + M.infMDFeSupl.qrCodMDFe), Codigos.end());
}

TEST_F(ImpressaoDAMDFe, VariasPaginasRepetemSoOCabecalho) {
  TMDFe M;
  Autorizado(M);
  // At two documents per row this makes 120 rows, meant to run over onto a second page.
  AdicionaNFes(M, 240);
  const std::string Arquivo = Pdf(M);
  const std::vector<TPalavra> P = Palavras(Arquivo);
  int Paginas = 0;
  for (const auto& W : P) Paginas = std::max(Paginas, W.Pagina);
  // Stops the test here if there is a single page, since the loop would then prove nothing about
  // later pages.
  ASSERT_GE(Paginas, 2);
  for (int Pagina = 1; Pagina <= Paginas; ++Pagina) {
    SCOPED_TRACE(Pagina);
    const std::string Texto = TextoDaPagina(P, Pagina);
    // The title, the heading of the document list and the page number repeat on each page. The
    // modal, the driver and the notes belong to the first page alone.
    const bool Primeira = Pagina == 1;
    EXPECT_NE(Texto.find("DAMDFE"), std::string::npos);
    EXPECT_NE(Texto.find("Relação dos Documentos Fiscais Eletrônicos"), std::string::npos);
    // The page mark has two digits on both sides, such as "01/02". The fixed "0" in front holds
    // for up to nine pages.
    EXPECT_NE(Texto.find("0" + std::to_string(Pagina) + "/0" + std::to_string(Paginas)), std::string::npos);
    EXPECT_EQ(Texto.find("MODAL RODOVIÁRIO") != std::string::npos, Primeira);
    EXPECT_EQ(Texto.find("Condutor") != std::string::npos, Primeira);
    EXPECT_EQ(Texto.find("Observação") != std::string::npos, Primeira);
  }
  const std::string Todo = TextoDoPdf(Arquivo);
  // The first, a middle and the last document, numbers 121, 241 and 360, show that none of these
  // is lost at a page break.
  for (int I : {0, 120, 239}) EXPECT_NE(Todo.find(GrupoNumero(I)), std::string::npos) << I;
}

TEST_F(ImpressaoDAMDFe, TituloEPalavrasChaveDoPdf) {
  TMDFe M;
  Autorizado(M);
  const auto Info = InfoPdf(Pdf(M));
  EXPECT_EQ(Info.at("Title"), "DAMDFe - MDFe nº 000.001.234");
  // The number is printed in groups of three digits, while the CNPJ goes in as bare digits, unlike
  // on the page itself.
  EXPECT_EQ(Info.at("Keywords"), "Número:000.001.234; Data de emissão: 31/05/2024; CNPJ: 12345678000195");
}

// ImprimeOuGeraPdf takes one of two ways, a PDF file or the print path that ends in the viewer.
// Both manifests of the component have to go out together on either way.
TEST_F(ImpressaoDAMDFe, DespachanteGravaUmPdfComTodosOuImprime) {
  Autorizado(NovoManifesto(), 11);
  Autorizado(NovoManifesto(), 12);
  int Visualizacoes = 0;
  int PaginasVistas = 0;
  // The viewer is shared by the whole program. This one only counts calls and pages, and since it
  // refers to local variables, the former viewer has to be put back before the test ends.
  const Rel::TVisualizador Anterior = Rel::InstalaVisualizador([&](const Rel::TDocumento& D, const std::string&) {
    ++Visualizacoes;
    PaginasVistas = D.QuantidadePaginas();
  });

  const std::string Arquivo = Pasta / "saida/despacho.pdf";
  Impressao.ConfiguraSaida("Fila", Arquivo, 2);
  EXPECT_EQ(Impressao.NumCopias(), 2);
  EXPECT_EQ(Impressao.Impressora, "Fila");
  // With a file name configured the output goes to the PDF, even though a printer is named as
  // well, and the viewer is not called.
  Impressao.ImprimeOuGeraPdf();
  EXPECT_EQ(Visualizacoes, 0);
  EXPECT_EQ(Impressao.ArquivoPDF(), Arquivo);
  // One page for each manifest in a single file. The page mark still reads 01/01, so numbering
  // starts again with each manifest.
  EXPECT_EQ(InfoPdf(Arquivo).at("Pages"), "2");
  const std::string Texto = TextoDoPdf(Arquivo);
  EXPECT_NE(Texto.find("000.000.011"), std::string::npos);
  EXPECT_NE(Texto.find("000.000.012"), std::string::npos);
  EXPECT_NE(Texto.find("FOLHA 01/01"), std::string::npos);

  Impressao.ConfiguraSaida("", "", -1);
  // A negative number of copies keeps the former value, so it is still 2.
  EXPECT_EQ(Impressao.NumCopias(), 2);
  Impressao.ImprimeOuGeraPdf();
  // The two manifests arrive as one document: one call to the viewer with two pages, not two
  // calls.
  EXPECT_EQ(Visualizacoes, 1);
  EXPECT_EQ(PaginasVistas, 2);
  EXPECT_EQ(Impressao.NomeArquivoSaida, "DAMDFe");

  std::ostringstream Fluxo;
  // The stream form also takes its manifests from the component. A PDF begins with the five
  // characters checked below.
  Impressao.ImprimirDAMDFePDF(&Fluxo);
  EXPECT_EQ(Fluxo.str().substr(0, 5), "%PDF-");
  Rel::InstalaVisualizador(Anterior);
}

TEST_F(ImpressaoDAMDFe, TextosDeFalha) {
  std::ostringstream Fluxo;
  // The component holds no manifest yet, so there is nothing to print. This check has to come
  // before one is added.
  EXPECT_EQ(Falha([&] { Impressao.ImprimirDAMDFe(); }), "Nenhum relatorio foi inicializado.");
  // Naming the exception type makes the test fail if a null stream raises an error of another
  // kind.
  EXPECT_EQ(Falha<EVEZuMDFeException>([&] { Impressao.ImprimirDAMDFePDF(nullptr, nullptr); }),
            "AStream precisa estar definido");
  // With a manifest in place, the failure that follows can only come from the missing file name.
  Autorizado(NovoManifesto());
  Impressao.NomeArquivoSaida.clear();
  EXPECT_EQ(Falha([&] { Impressao.ImprimirDAMDFePDF(); }), "Erro ao gerar PDF. Arquivo não informado");
}

// The folder depends on the data, not just on the settings: the issuer's CNPJ is taken from the
// first manifest in the component's list.
TEST_F(ImpressaoDAMDFe, PastaDoPdfPeloPrimeiroManifesto) {
  Autorizado(NovoManifesto());
  Componente.Configuracoes().Arquivos().SepararPorCNPJ = true;
  Impressao.UsaSeparadorPathPDF = true;
  EXPECT_EQ(Impressao.PegaPathPDF(), Pasta / ("pdf/" + std::string(CnpjEmitente) + "/"));
  // With the list empty there is no issuer to take it from, and the base folder is returned
  // instead of an error.
  Componente.Manifestos().Limpa();
  EXPECT_EQ(Impressao.PegaPathPDF(), Pasta / "pdf/");
}

TEST_F(ImpressaoDAMDFe, EnderecoDeConsultaDaTabelaDeServicos) {
  const std::string Ini = Pasta / "servicos.ini";
  // The temporary stream is closed at the end of this statement, so the file is complete before
  // the component is told to use it.
  std::ofstream(Ini) << "[MDFe_SP_H]\nURL-ConsultaMDFe=https://consulta.exemplo.gov.br/MDFe/consulta\n";
  Componente.Configuracoes().Arquivos().AtribuiIniServicos(Ini);
  // The address set by the fixture is cleared, so that the one from the table is looked up.
  Impressao.EnderecoConsulta.clear();
  TMDFe M;
  Autorizado(M);
  EXPECT_EQ(Impressao.MontaEnderecoConsulta(M), "https://consulta.exemplo.gov.br/MDFe/consulta");
  // 41 is the code of Paraná, which has no section in this table. The address of São Paulo must
  // not be given in its place.
  M.ide.cUF = 41;
  EXPECT_EQ(Impressao.MontaEnderecoConsulta(M), "");
}

namespace {

// Adds events to the printing fixture. They sit in the component's event list, apart from the
// manifests, so an event can be printed with or without its manifest.
class ImpressaoEvento : public ImpressaoDAMDFe {
protected:
  // Fills both the event sent and the answer to it, since the printout draws on both. Tests
  // complete the returned item with the details of their event type.
  TInfEventoCollectionItem& NovoEvento(TdfTpEvento Tipo, TdfTipoAmbiente Ambiente = taHomologacao) {
    TInfEventoCollectionItem& E = Componente.EventoMDFe().Evento.CriaItem();
    // Counted after the item is added, so the first event gets sequence number 1.
    const int N = static_cast<int>(Componente.EventoMDFe().Evento.Quantidade());
    E.InfEvento.tpEvento = Tipo;
    E.InfEvento.tpAmb = Ambiente;
    E.InfEvento.chMDFe = Chave(1234);
    E.InfEvento.CNPJCPF = CnpjEmitente;
    E.InfEvento.nSeqEvento = N;
    E.InfEvento.dhEvento = EncodeDate(2024, 6, 1) + 0.25;
    // The Id joins the event code, the key and a two digit sequence, so it needs tpEvento to be
    // set already. For the first cancellation it is "ID110111", the key and "01". The fixed "0"
    // holds for up to nine events.
    E.InfEvento.Id = "ID" + E.InfEvento.PegaCodigoEventoMDFe() + Chave(1234) + "0" + std::to_string(N);
    E.RetInfEvento.cStat = 135;
    E.RetInfEvento.xMotivo = "Evento registrado e vinculado a MDF-e";
    E.RetInfEvento.chMDFe = Chave(1234);
    E.RetInfEvento.nSeqEvento = N;
    E.RetInfEvento.nProt = "935240000099999";
    // Half a day is 12:00, and the event itself is at 06:00, so the printout shows if the two
    // times are swapped.
    E.RetInfEvento.dhRegEvento = EncodeDate(2024, 6, 1) + 0.5;
    return E;
  }

  // The PDF of the only event; its text.
  std::string TextoDoEvento() {
    // With one event ArquivoPDF holds one name. Several events would give several names in the
    // same string, which could not be opened as a file.
    Impressao.ImprimirEVENTOPDF();
    return TextoDoPdf(Impressao.ArquivoPDF());
  }
};

}  // namespace

TEST_F(ImpressaoEvento, CancelamentoSemManifesto) {
  // Production is chosen so that the absence of the homologation notice can be checked as well.
  TInfEventoCollectionItem& E = NovoEvento(evCancelamento, taProducao);
  E.InfEvento.detEvento.nProt = "935240000012345";
  E.InfEvento.detEvento.xJust = "Erro na digitação do manifesto";
  const std::string Texto = TextoDoEvento();
  // The name comes from the digits of the event's Id, so the key is preceded by the event code and
  // followed by the sequence.
  EXPECT_EQ(Impressao.ArquivoPDF(), Pasta / ("pdf/" + SomenteDigitos(E.InfEvento.Id) + "-procEventoMDFe.pdf"));
  for (const char* P :
       {"CANCELAMENTO Não possui valor fiscal, simples representação do Cancelamento indicado abaixo.",
        "CONSULTE A AUTENTICIDADE DO CANCELAMENTO NO SITE DA SEFAZ AUTORIZADORA.", "ORGÃO 35", "PRODUÇÃO",
        "01/06/2024 06:00:00", "EVENTO 110111", "SEQUÊNCIA DO EVENTO 1",
        "STATUS 135 - Evento registrado e vinculado a MDF-e", "935240000099999 01/06/2024 12:00:00",
        "Protocolo do MDFe Cancelado: 935240000012345", "Motivo do Cancelamento : Erro na digitação do manifesto",
        "DATA E HORA DA IMPRESSÃO:", "Kovra Empresarial - Maria"})
    EXPECT_NE(Texto.find(P), std::string::npos) << P << "\n" << Texto;
  // No manifest was added, so the blocks with its data and its issuer have to be left out, while
  // the event is still printed.
  for (const char* A : {"MANIFESTO ELETRÔNICO", "EMITENTE", "HOMOLOGAÇÃO"})
    EXPECT_EQ(Texto.find(A), std::string::npos) << A;
  const auto Info = InfoPdf(Impressao.ArquivoPDF());
  EXPECT_EQ(Info.at("Title"), "DAMDFe EVENTO - MDFe " + Chave(1234));
  EXPECT_EQ(Info.at("Keywords"), "Número: 000.000.001; Data de emissão: 01/06/2024; CNPJ: 12345678000195");
}

TEST_F(ImpressaoEvento, EncerramentoComManifestoECodigoDeBarras) {
  // The manifest has number 1234, the same that NovoEvento puts into the event's key, so both
  // speak of the same document and the manifest's blocks are printed.
  Autorizado(NovoManifesto());
  TInfEventoCollectionItem& E = NovoEvento(evEncerramento);
  TDetEvento& D = E.InfEvento.detEvento;
  D.nProt = "935240000012345";
  D.dtEnc = EncodeDate(2024, 6, 2);
  D.cUF = 41;
  D.cMun = 4106902;
  Impressao.ImprimirEVENTOPDF();
  const std::string Arquivo = Impressao.ArquivoPDF();
  const std::string Texto = TextoDoPdf(Arquivo);
  for (const char* P : {"ENCERRAMENTO", "MANIFESTO ELETRÔNICO DE DOCUMENTOS FISCAIS- MDF-e", "NÚMERO 000.001.234",
                        "Transportes Ação Ltda", "12.345.678/0001-95", "Rua das Flores, 100", "01001-000",
                        "São Paulo - SP", "Data do Encerramento : 02/06/2024", "Código da UF : 41",
                        "Código do Município : 4106902", "AMBIENTE DE HOMOLOGAÇÃO - SEM VALOR FISCAL"})
    EXPECT_NE(Texto.find(P), std::string::npos) << P << "\n" << Texto;
  const std::vector<TPalavra> P = Palavras(Arquivo);
  // The search starts at the event's details, because other parts of the page have colons too. If
  // the word is missing the loop finds no lines and the count below fails.
  size_t Inicio = 0;
  while (Inicio < P.size() && P[Inicio].Texto != "Protocolo") ++Inicio;
  // A negative value means that no colon has been seen yet. The first one sets the column and the
  // others have to line up with it.
  double Dois = -1;
  int Linhas = 0;
  for (size_t I = Inicio; I < P.size(); ++I)
    if (P[I].Texto == ":") {
      if (Dois < 0) Dois = P[I].X0;
      EXPECT_NEAR(P[I].X0, Dois, 0.5);
      ++Linhas;
    }
  EXPECT_EQ(Linhas, 3);  // the first caption ends in its own ":"
  // The barcode has to hold the key of the manifest, not the Id of the event.
  const std::vector<std::string> Codigos = LeCodigosDaFaixa(Arquivo, 1, 20, 30);
  EXPECT_NE(std::find(Codigos.begin(), Codigos.end(), "CODE-128:" + Chave(1234)), Codigos.end());
}

TEST_F(ImpressaoEvento, MensagemDeTesteSoEmHomologacao) {
  for (const TdfTipoAmbiente Ambiente : {taProducao, taHomologacao}) {
    SCOPED_TRACE(Ambiente);
    // Without this the second round would print two events, and ArquivoPDF would no longer be a
    // single file name.
    Componente.EventoMDFe().Evento.Limpa();
    TInfEventoCollectionItem& E = NovoEvento(evInclusaoCondutor, Ambiente);
    E.InfEvento.detEvento.CPF = CpfValido;
    E.InfEvento.detEvento.xNome = "Ana Souza";
    const std::string Texto = TextoDoEvento();
    EXPECT_NE(Texto.find("INCLUSÃO DE CONDUTOR"), std::string::npos);
    EXPECT_NE(Texto.find("Dados do Motorista CPF : 11144477735 Nome: Ana Souza"), std::string::npos) << Texto;
    // The notice has to be there in homologation and missing in production, so one comparison
    // covers both rounds.
    EXPECT_EQ(Texto.find("AMBIENTE DE HOMOLOGAÇÃO - SEM VALOR FISCAL") != std::string::npos, Ambiente == taHomologacao);
  }
}

// Cancellation, closing, driver inclusion, 110115 and 110116 have titles of their own. Another
// type still prints, under the titles of the correction letter.
TEST_F(ImpressaoEvento, TipoForaDosCincoImprimeTitulosDaCCe) {
  for (const TdfTipoAmbiente Ambiente : {taProducao, taHomologacao}) {
    SCOPED_TRACE(Ambiente);
    Componente.EventoMDFe().Evento.Limpa();
    // The protocol is given a text that can be recognised, to show that the details of a type
    // without its own layout are not printed.
    NovoEvento(evCodigo110117, Ambiente).InfEvento.detEvento.nProt = "PROTOCOLO-OCULTO";
    const std::string Texto = TextoDoEvento();
    EXPECT_NE(Texto.find("CARTA DE CORREÇÃO ELETRÔNICA Não possui valor fiscal, simples representação da CC-e "
                         "indicada abaixo. CONSULTE A AUTENTICIDADE DA CARTA DE CORREÇÃO ELETRÔNICA NO SITE DA "
                         "SEFAZ AUTORIZADORA."),
              std::string::npos)
        << Texto;
    EXPECT_EQ(Texto.find("PROTOCOLO-OCULTO"), std::string::npos);
    size_t Descricoes = 0;  // the event's "DESCRIÇÃO DO EVENTO", and the band's heading
    // The search goes on one position after each hit, so each occurrence is counted.
    for (size_t P = Texto.find("DESCRIÇÃO"); P != std::string::npos; P = Texto.find("DESCRIÇÃO", P + 1)) ++Descricoes;
    // Production has one occurrence and homologation two, so the second one depends on the
    // environment.
    EXPECT_EQ(Descricoes, Ambiente == taHomologacao ? 2u : 1u);
  }
}

// Unlike manifests, which share one PDF, each event goes to a file of its own.
TEST_F(ImpressaoEvento, DoisEventosDaoDoisArquivos) {
  NovoEvento(evCodigo110115).InfEvento.detEvento.xMunCarrega = "São Paulo";
  TInfEventoCollectionItem& Pagamento = NovoEvento(evCodigo110116);
  // With the organ set to 0, the printout still has to show 35, the code of São Paulo.
  Pagamento.InfEvento.AtribuicOrgao(0);
  Pagamento.InfEvento.detEvento.nProt = "935240000012345";
  Impressao.ImprimirEVENTOPDF();
  const std::string Arquivos = Impressao.ArquivoPDF();
  // The names are joined by a line break in the order of the events, so the first part belongs to
  // 110115 and the second to 110116.
  const size_t Quebra = Arquivos.find("\r\n");
  // The test has to stop here if there is no break: npos plus 2 wraps round to 1, and the second
  // name would be a cut copy of the first.
  ASSERT_NE(Quebra, std::string::npos);
  const std::string Primeiro = Arquivos.substr(0, Quebra);
  const std::string Segundo = Arquivos.substr(Quebra + 2);
  EXPECT_NE(Primeiro, Segundo);
  EXPECT_NE(TextoDoPdf(Primeiro).find("Não possui valor fiscal, simples representação da Inclusão de DF-e indicada "
                                      "abaixo. CONSULTE A AUTENTICIDADE DA INCLUSÃO DE DF-e NO SITE DA SEFAZ"),
            std::string::npos);
  const std::string Texto = TextoDoPdf(Segundo);
  EXPECT_NE(Texto.find("PAGAMENTO DA OPERAÇÃO DE TRANSPORTE"), std::string::npos);
  EXPECT_NE(Texto.find("Protocolo do MDFe Pago: 935240000012345"), std::string::npos);
  EXPECT_NE(Texto.find("ORGÃO 35"), std::string::npos);
}
