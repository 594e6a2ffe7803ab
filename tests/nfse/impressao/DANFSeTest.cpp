// The DANFSe component end to end: its options, the link with the service
// invoice component, the provider's data, the layout of each provider, and
// the notes printed as one job, written one PDF per note, into one file or
// into a stream.
#include <cups/cups.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "nfse/core/NFSeException.h"
#include "platform/report/Visualizacao.h"
#include "tests/nfse/impressao/NotasDANFSe.h"
#include "tests/platform/report/FilaFalsa.h"

namespace NFSe {

namespace {

// Runs Faz and returns the message of the exception, so a test can compare it as text. With no
// exception the fixed text at the end comes back and the comparison fails legibly; an exception
// not derived from E passes through and fails the test.
template <class E = std::exception>
std::string Falha(const std::function<void()>& Faz) {
  try {
    Faz();
  } catch (const E& Erro) {
    return Erro.what();
  }
  return "(não falhou)";
}

// The pages of a PDF, each page's words joined.
std::vector<std::string> Paginas(const std::string& Arquivo) {
  const std::vector<TPalavra> Lista = Palavras(Arquivo);
  std::vector<std::string> Textos;
  // The leading zero covers a PDF whose page count could not be read: "0" + "" gives 0 and an
  // empty list instead of an exception from stoi, while "3" becomes "03" and still gives 3.
  for (int P = 1; P <= std::stoi("0" + InfoPdf(Arquivo)["Pages"]); ++P)
    Textos.push_back(TextoDaPagina(Lista, P));
  return Textos;
}

class DANFSe : public DANFSeTeste {};

}  // namespace

// Pins the defaults that a caller relies on when setting nothing. The object is created here, as
// the fixture's Impressao has already been changed by SetUp.
TEST_F(DANFSe, ValoresAposACriacao) {
  const TVEZuNFSeXDANFSeRL D;
  EXPECT_EQ(D.VEZuNFSe(), nullptr);
  EXPECT_EQ(D.TipoDANFSE, TTipoDANFSE::tpPadrao);
  EXPECT_EQ(D.Provedor, TnfseProvedor::proNenhum);
  EXPECT_EQ(D.Producao, TnfseSimNao::snSim);
  EXPECT_EQ(D.TamanhoFonte, 6);
  EXPECT_TRUE(D.FormatarNumeroDocumentoNFSe);
  EXPECT_FALSE(D.ImprimeCanhoto);
  EXPECT_FALSE(D.Cancelada);
  EXPECT_FALSE(D.DetalharServico);
  EXPECT_TRUE(D.Prestador.RazaoSocial.empty() && D.Prestador.Logo.empty() && D.Tomador.Endereco.empty());
  EXPECT_TRUE(D.Prefeitura.empty() && D.Atividade.empty() && D.OutrasInformacaoesImp.empty());
}

// The link is held at both ends, and each change must leave the two in agreement.
TEST_F(DANFSe, LigacaoComOComponente) {
  EXPECT_EQ(C->DANFSE(), &Impressao);
  // A component of another kind is refused by message, and the earlier link survives the failed
  // attempt at both ends.
  TVEZuDFe Outro;
  EXPECT_EQ(Falha([&] { Impressao.AtribuiVEZuNFSe(&Outro); }),
            "VEZuDANFSeX.VEZuNFSe deve ser do tipo TVEZuNFSeX");
  EXPECT_EQ(Impressao.VEZuNFSe(), C.get());
  EXPECT_EQ(C->DANFSE(), &Impressao);
  {
    // Lives only in this block. Linking it releases C, and its destruction must clear the pointer
    // in Impressao, which would otherwise be left dangling.
    TVEZuNFSeX Passageiro(&Registro);
    Impressao.AtribuiVEZuNFSe(&Passageiro);
    EXPECT_EQ(C->DANFSE(), nullptr);
    EXPECT_EQ(Passageiro.DANFSE(), &Impressao);
  }
  EXPECT_EQ(Impressao.VEZuNFSe(), nullptr);
  // C lost its DANFSe when Passageiro took the link, so printing a note through it has to raise
  // the message.
  NovaNota("1");
  EXPECT_EQ(Falha([&] { C->NotasFiscais().PegaItem(0).Imprime(); }), "Componente DANFSE não associado.");
}

// In the base class each of these operations raises an exception whose message is its own name.
// The last case shows that VisualizarDANFSe does the same in the derived component.
TEST_F(DANFSe, OperacoesQueLevantamSeuNome) {
  TVEZuNFSeXDANFSeClass Base;
  std::ostringstream Fluxo;
  const std::pair<const char*, std::function<void()>> Casos[] = {
      {"VisualizarDANFSe", [&] { Base.VisualizarDANFSe(); }},
      {"ImprimirDANFSe", [&] { Base.ImprimirDANFSe(); }},
      {"ImprimirDANFSePDF", [&] { Base.ImprimirDANFSePDF(); }},
      {"ImprimirDANFSePDF", [&] { Base.ImprimirDANFSePDF(Fluxo); }},
      {"VisualizarDANFSe", [&] { Impressao.VisualizarDANFSe(); }},
  };
  for (const auto& [Nome, Faz] : Casos) {
    SCOPED_TRACE(Nome);
    EXPECT_EQ(Falha(Faz), Nome);
  }
}

// The title of the provider block tells the layouts apart. Two of the titles differ only in upper
// and lower case, so the search has to respect case.
TEST_F(DANFSe, LeiauteDoProvedor) {
  const struct {
    TnfseProvedor Provedor;
    const char* Titulo;
    std::vector<const char*> Outros;
  } Casos[] = {
      {TnfseProvedor::proISSNet, "Dados do Prestador de Serviço", {"DADOS DO PRESTADOR", "PRESTADOR DE SERVIÇOS"}},
      {TnfseProvedor::proSimplISS, "DADOS DO PRESTADOR", {"Dados do Prestador", "PRESTADOR DE SERVIÇOS"}},
      {TnfseProvedor::proNenhum, "PRESTADOR DE SERVIÇOS", {"Dados do Prestador", "DADOS DO PRESTADOR"}},
      {TnfseProvedor::proBetha, "PRESTADOR DE SERVIÇOS", {"Dados do Prestador", "DADOS DO PRESTADOR"}},
  };
  // One note serves all the cases, so a different title can only come from the provider.
  const TNFSe& N = NovaNota("7");
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Titulo);
    // proNenhum has no factory in SetUp and must still print, with the portrait layout.
    // CriaProvedor follows each change of the setting so that the component takes up the new
    // provider.
    C->Configuracoes().Geral().Provedor = Caso.Provedor;
    C->CriaProvedor();
    const std::string Texto = TextoDoPdf(Pdf(N));
    EXPECT_TRUE(Contem(Texto, Caso.Titulo)) << Texto;
    for (const char* Outro : Caso.Outros) EXPECT_FALSE(Contem(Texto, Outro)) << Outro;
    // Printing copies the provider of the linked component into Impressao.
    EXPECT_EQ(Impressao.Provedor, Caso.Provedor);
  }
}

// Each field of the provider block comes from the note if filled there and otherwise from the
// configured issuer. Both sources hold different values, so the result shows which one was taken.
TEST_F(DANFSe, PrestadorCompletadoPeloEmitente) {
  TEmitenteConfNFSe& E = C->Configuracoes().Geral().Emitente;
  E.RazSocial = "Emitente Configurado Ltda";
  E.CNPJ = "11222333000181";
  E.InscMun = "5555";
  E.DadosEmitente.Endereco = "Rua do Emitente";
  E.DadosEmitente.Numero = "77";
  E.DadosEmitente.Bairro = "Vila Nova";
  E.DadosEmitente.Municipio = "Jundiaí";
  E.DadosEmitente.UF = "SP";
  E.DadosEmitente.CEP = "13201000";
  E.DadosEmitente.Telefone = "1145454545";
  E.DadosEmitente.Email = "emitente@config.com.br";
  E.DadosEmitente.NomeFantasia = "Fantasia Configurada";
  // Set on the component itself; it must still be there after printing has filled in the other
  // fields.
  Impressao.Prestador.Logo = "logo.png";
  TNFSe& N = NovaNota("8");
  TDadosPrestador& P = N.Prestador;
  // Name, address and contact are emptied, but not the identification: the CNPJ and the municipal
  // registration of the note win over the issuer's 11222333000181 and 5555.
  P.RazaoSocial.clear();
  P.Endereco = TEndereco();
  P.Contato = TContato();
  P.Endereco.Numero = "100";  // a filled note field wins
  const std::string Texto = TextoDoPdf(Pdf(N));
  // Read after Pdf, since it is the printing that fills these fields.
  const TPrestadorConfig& D = Impressao.Prestador;
  EXPECT_EQ(D.RazaoSocial, "Emitente Configurado Ltda");
  EXPECT_EQ(D.CNPJ, "12345678000195");
  EXPECT_EQ(D.InscricaoMunicipal, "998877");
  EXPECT_EQ(D.NomeFantasia, "Fantasia Configurada");
  EXPECT_EQ(D.Endereco, "Rua do Emitente");
  // One address mixed from two sources: the street is the issuer's, the number is the note's 100
  // and not the issuer's 77.
  EXPECT_EQ(D.Numero, "100");
  EXPECT_EQ(D.Municipio, "Jundiaí");
  EXPECT_EQ(D.EMail, "emitente@config.com.br");
  EXPECT_EQ(D.Logo, "logo.png");
  // The same values as printed, now with their masks: 13201000 becomes 13201-000 and 1145454545
  // becomes (11)4545-4545.
  for (const char* Parte : {"Nome/Razão Social: Emitente Configurado Ltda", "CPF/CNPJ: 12.345.678/0001-95",
                            "Rua do Emitente, 100", "Vila Nova - Jundiaí - SP CEP: 13201-000",
                            "Fone: (11)4545-4545", "e-mail: emitente@config.com.br"})
    EXPECT_TRUE(Contem(Texto, Parte)) << Parte << "\n" << Texto;
}

// Three notes go to the printer as one document, yet each keeps a page count of its own.
TEST_F(DANFSe, TresNotasNumSoTrabalho) {
  for (const char* Numero : {"1", "2", "3"}) NovaNota(Numero);
  TFilaFalsa Fila;
  // Sends the CUPS calls to the fake queue; cupsSetServer(nullptr) puts the default server back
  // once the printing is done, so later tests do not talk to a queue that is gone.
  UsaServidor(Fila.Porta());
  Impressao.Impressora = "Laser_Fiscal";
  Impressao.ImprimirDANFSe();
  cupsSetServer(nullptr);
  std::vector<TFilaFalsa::TPedido> Trabalhos;
  for (const auto& P : Fila.Pedidos())
    if (P.Operacao == 0x0005 || P.Operacao == 0x0006) Trabalhos.push_back(P);
  // Exactly two such requests for the whole run; one job for each note would bring more. The
  // second carries the document.
  ASSERT_EQ(Trabalhos.size(), 2u);
  const std::string Arquivo = Pasta / "trabalho.pdf";
  std::ofstream(Arquivo, std::ios::binary) << Trabalhos[1].Documento;
  const std::vector<std::string> Textos = Paginas(Arquivo);
  ASSERT_EQ(Textos.size(), 3u);
  for (size_t I = 0; I < 3; ++I) {
    SCOPED_TRACE(I);
    // Numbering restarts with each note: the second page reads 1/1, not 2/3.
    EXPECT_TRUE(Contem(Textos[I], " 1/1 ")) << Textos[I];
    EXPECT_FALSE(Contem(Textos[I], "/3")) << Textos[I];
    // Ten zeros and the digit make the eleven printed places, and show that the notes keep their
    // order.
    EXPECT_TRUE(Contem(Textos[I], "0000000000" + std::to_string(I + 1))) << Textos[I];
  }
}

// Emite is asked to print, but of the three notes only the one marked as received may reach the
// queue.
TEST_F(DANFSe, EmiteImprimeSoAsNotasRecebidas) {
  TConfiguracoesNFSe& Conf = C->Configuracoes();
  Conf.ArquivoChave = Pasta / "chave";
  Conf.Arquivos().AtribuiIniServicos(std::string(KV_PASTA_FIXTURES) + "/nfse/provedores.ini");
  Conf.Arquivos().AtribuiPathSalvar(Pasta / "salvar");
  Conf.Arquivos().PathGer = Pasta / "ger";
  Conf.Geral().ConsultaLoteAposEnvio = false;
  // Production, so the printed note must not carry the notice of the test environment checked at
  // the end.
  Conf.WebServices().Ambiente = taProducao;
  // CriaProvedor is not called here: setting the municipality code is what selects the provider,
  // out of the services ini given above, and the next line already asks for it.
  Conf.Geral().AtribuiCodigoMunicipio(1000001);
  // The cast to a reference throws if the selected provider is of another class, so a wrong setup
  // fails here. Schema validation is switched off for the notes of this test.
  dynamic_cast<TVEZuNFSeXProvider&>(C->ProvedorSelecionado()).PegaConfigSchemas().Validar = false;
  for (const char* Rps : {"1", "2", "3"}) NovaNota(Rps).IdentificacaoRps.Numero = Rps;
  // Counted from zero: this is the second note, whose RPS number is 2.
  C->NotasFiscais().PegaItem(1).NFSeRecebida = true;
  TFilaFalsa Fila;
  UsaServidor(Fila.Porta());
  C->Emite("1", TModoEnvioNFSe::envLoteAssincrono, true);
  cupsSetServer(nullptr);
  std::vector<std::string> Documentos;
  for (const auto& P : Fila.Pedidos())
    if (P.Operacao == 0x0006) Documentos.push_back(P.Documento);
  ASSERT_EQ(Documentos.size(), 1u);
  const std::string Arquivo = Pasta / "emitida.pdf";
  std::ofstream(Arquivo, std::ios::binary) << Documentos[0];
  const std::vector<std::string> Textos = Paginas(Arquivo);
  ASSERT_EQ(Textos.size(), 1u);
  // The 2 is the RPS number given above and the A is the series from PreencheNota, so the page
  // belongs to the marked note.
  EXPECT_TRUE(Contem(Textos[0], "Num. RPS/Ser.: 2/A")) << Textos[0];
  EXPECT_FALSE(Contem(Textos[0], "AMBIENTE DE HOMOLOGAÇÃO")) << Textos[0];
  EXPECT_EQ(Impressao.Provedor, TnfseProvedor::proBetha);
}

// Without a document name each note goes into a PDF of its own, named by number and series: "1"
// and "B" give 1B-nfse.pdf.
TEST_F(DANFSe, UmPdfPorNota) {
  for (const char* Numero : {"1", "2", "3"}) NovaNota(Numero).SeriePrestacao = "B";
  Impressao.ImprimirDANFSePDF();
  for (const char* Numero : {"1", "2", "3"}) {
    SCOPED_TRACE(Numero);
    const std::string Arquivo = Pasta / ("pdf/" + std::string(Numero) + "B-nfse.pdf");
    EXPECT_EQ(InfoPdf(Arquivo)["Title"], "NFSe - " + std::string(Numero));
    EXPECT_EQ(InfoPdf(Arquivo)["Pages"], "1");
  }
  // After a run over several notes the path kept is that of the last one written.
  EXPECT_EQ(Impressao.ArquivoPDF(), Pasta / "pdf/3B-nfse.pdf");
}

// A document name turns the run into one file with a page for each note, and the files named by
// number are not written.
TEST_F(DANFSe, NomeDocumentoGuardaAsNotasNumArquivo) {
  for (const char* Numero : {"1", "2", "3"}) NovaNota(Numero);
  Impressao.AtribuiNomeDocumento("notas");
  Impressao.ImprimirDANFSePDF();
  const std::string Arquivo = Pasta / "pdf/notas.pdf";
  EXPECT_EQ(Impressao.ArquivoPDF(), Arquivo);
  const std::vector<std::string> Textos = Paginas(Arquivo);
  ASSERT_EQ(Textos.size(), 3u);
  for (size_t I = 0; I < 3; ++I)
    EXPECT_TRUE(Contem(Textos[I], "Número da Nota 0000000000" + std::to_string(I + 1))) << Textos[I];
  EXPECT_FALSE(std::filesystem::exists(Pasta / "pdf/1-nfse.pdf"));
}

// In a stream the notes are not merged: whole PDFs follow one another, each with its own header.
TEST_F(DANFSe, FluxoAcrescentaAsNotas) {
  for (const char* Numero : {"1", "2"}) NovaNota(Numero);
  std::ostringstream Fluxo;
  Impressao.ImprimirDANFSePDF(Fluxo);
  const std::string Dados = Fluxo.str();
  // The search starts at 1 to pass over the header at 0, so it finds where the second PDF begins;
  // a third header must not exist.
  const size_t Segundo = Dados.find("%PDF-", 1);
  ASSERT_EQ(Dados.rfind("%PDF-", 0), 0u);
  ASSERT_NE(Segundo, std::string::npos);
  EXPECT_EQ(Dados.find("%PDF-", Segundo + 1), std::string::npos);
  // Cut at the second header, each part must open as a PDF by itself and carry the title of its
  // own note.
  const std::string Partes[] = {Dados.substr(0, Segundo), Dados.substr(Segundo)};
  for (int I = 0; I < 2; ++I) {
    const std::string Arquivo = Pasta / ("parte" + std::to_string(I) + ".pdf");
    std::ofstream(Arquivo, std::ios::binary) << Partes[I];
    EXPECT_EQ(InfoPdf(Arquivo)["Title"], "NFSe - " + std::to_string(I + 1));
  }
  // Writing to a stream leaves no path behind.
  EXPECT_TRUE(Impressao.ArquivoPDF().empty());
}

// The dated folder follows the first note of the list, even when another one is printed: the
// second note is from 01/2023 and has a different CNPJ, but is filed under 12345678000195/2024/05.
TEST_F(DANFSe, PastaDatadaDaPrimeiraNota) {
  TArquivosConfNFSe& Arquivos = C->Configuracoes().Arquivos();
  Arquivos.SepararPorCNPJ = true;
  Arquivos.SepararPorAno = true;
  Arquivos.AtribuiSepararPorMes(true);
  Arquivos.EmissaoPathNFSe = true;
  Impressao.UsaSeparadorPathPDF = true;
  const struct {
    bool Literal;
    const char* Pasta;
  } Casos[] = {{false, "pdf/12345678000195/2024/05/"}, {true, "pdf/12345678000195/2024/05/NFSe/"}};
  NovaNota("1");
  TNFSe& Segunda = NovaNota("2");
  Segunda.DataEmissao = EncodeDate(2023, 1, 9);
  Segunda.Prestador.IdentificacaoPrestador.CpfCnpj = "11.444.777/0001-61";
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Pasta);
    Arquivos.AdicionarLiteral = Caso.Literal;
    // Emptied in each round so that the second case, which adds the NFSe folder, does not start
    // from the path order left by the first.
    Arquivos.OrdenacaoPath.Limpa();
    // Only the folder comes from the first note; the file name is still that of the note being
    // printed.
    EXPECT_EQ(Pdf(Segunda), Pasta / (std::string(Caso.Pasta) + "2-nfse.pdf"));
    EXPECT_TRUE(std::filesystem::exists(Impressao.ArquivoPDF()));
  }
}

// With MostraPreview on, ImprimirDANFSe hands the document to the viewer: one window holding both
// notes, not a window for each.
TEST_F(DANFSe, VisualizacaoDasNotasNumaJanela) {
  for (const char* Numero : {"1", "2"}) NovaNota(Numero);
  Impressao.MostraPreview = true;
  std::vector<std::pair<std::string, int>> Janelas;
  // The viewer installed here writes to a local list by reference, so the earlier one is put back
  // before the test ends; a later preview would otherwise write to a list that no longer exists.
  const Rel::TVisualizador Anterior = Rel::InstalaVisualizador(
      [&](const Rel::TDocumento& D, const std::string& Titulo) { Janelas.emplace_back(Titulo, D.QuantidadePaginas()); });
  Impressao.ImprimirDANFSe();
  Rel::InstalaVisualizador(Anterior);
  EXPECT_EQ(Janelas, (std::vector<std::pair<std::string, int>>{{"DANFSe", 2}}));
}

// The metadata of the PDF comes from the note: the keywords join number, date, customer and total,
// with the CNPJ in plain digits and the total in Brazilian format.
TEST_F(DANFSe, TituloEPalavrasChave) {
  const std::string Arquivo = Pdf(NovaNota("123"));
  EXPECT_EQ(Arquivo, Pasta / "pdf/123-nfse.pdf");
  const auto Info = InfoPdf(Arquivo);
  EXPECT_EQ(Info.at("Title"), "NFSe - 123");
  EXPECT_EQ(Info.at("Keywords"),
            "Número:123; Data de emissão: 02/05/2024; Tomador: Cliente Exemplo SA; CNPJ: 11444777000161; "
            "Valor total: 1.234,56");
}

}  // namespace NFSe
