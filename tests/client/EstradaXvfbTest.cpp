// The business road on the real screen: the server and the client started as
// separate programs as `make run` starts them (a fresh demonstration database
// made by the database tool, the server's settings and certificate, the
// client's settings beside it), on an X server of the test's own, worked only
// through the X server's keyboard and mouse: the first connection trusted,
// the login, the company chosen, a company customer with its address and a
// product keyed in and saved, an order of three items for the customer, its
// invoice made from the order and saved, its NF-e issued to a fake authority
// on 127.0.0.1 (the test certificate in the client's settings, its password
// kept by the server, the services table beside the client pointing at the
// fake), the DANFE and the boletos saved as PDF from the report viewer. Each
// step waits for its window by its title; the stored rows are read from the
// database once the programs have ended. Screenshots of each step and the
// PDFs stay beside the test program.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/crypto/Segredos.h"
#include "tests/comum/CertificadosTeste.h"
#include "tests/comum/ServicoFalso.h"
#include "tests/comum/TelaVirtual.h"
#include "tests/comum/UsuarioX.h"
#include "tests/fiscal/nfe/RespostasSefaz.h"
#include "tests/forms/LinhaDigitavelTeste.h"
#include "tests/forms/RegrasNFeTeste.h"
#include "tests/server/comum/BancoTeste.h"
#include "tests/server/comum/ProcessoTeste.h"
#include "tests/server/comum/ServidorFirebird.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* SenhaAdministrador = "Senha da Estrada";
// A window is awaited this long: the first ones come after the programs
// start and connect on a loaded machine.
constexpr int EsperaJanelaMs = 180000;
// The report viewer's "Imprimir" and the invoice screen's "NF-e", in their windows.
constexpr int BotaoImprimirX = 816, BotaoImprimirY = 40;
constexpr int BotaoNFeX = 800, BotaoNFeY = 17;

// The exit code of a program that ends by itself within about LimiteMs; -1 when it did not.
int EsperaFim(pid_t Processo, int LimiteMs) {
  const auto Fim = std::chrono::steady_clock::now() + std::chrono::milliseconds(LimiteMs);
  int Estado = 0;
  while (waitpid(Processo, &Estado, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > Fim) return -1;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return WIFEXITED(Estado) ? WEXITSTATUS(Estado) : -1;
}

class EstradaNaTela : public ::testing::Test {
protected:
  void SetUp() override {
    char Modelo[] = "/tmp/estrada-XXXXXX";
    Pasta = mkdtemp(Modelo);
    Banco = (Pasta / "kovra.fdb").string();
    PreparaServidor();
    PreparaCliente();
    PreparaAutoridade();
  }
  void TearDown() override {
    if (Cliente > 0 && EsperaFim(Cliente, 0) == -1) ParaPrograma(Cliente);
    if (Servidor > 0) ParaPrograma(Servidor);
    fs::remove_all(Pasta);
  }

  // The database tool makes the demonstration database; the server's
  // settings name it, the port and this machine's address, and it as the
  // postal-code base, beside the server's certificate.
  void PreparaServidor() {
    std::ofstream(Pasta / "senha.txt") << SenhaAdministrador << "\n";
    Roda({KOVRA_DBADMIN, "create", "--senha-admin-arquivo", (Pasta / "senha.txt").string(), Banco});
    Roda({KOVRA_DBADMIN, "demonstracao", Banco});
    {
      TBancoTeste B(Banco);
      Executa(B.Banco, {AliquotaCBSDoAnoCorrente});
      ProximoCliente = std::stoi(Linhas(B.Banco, "select coalesce(max(CODIGO), 0) + 1 from ENTIDADES")[0][0]);
      ProximoPedido =
          std::stoi(Linhas(B.Banco, "select coalesce(max(NUMEROPEDIDOVENDA), 0) + 1 from PEDIDOVENDA")[0][0]);
    }
    Porta = PortaLivreLocal();
    IniServidor = Pasta / "servidor" / "ServerKovraEmpresarial.ini";
    fs::create_directories(IniServidor.parent_path());
    std::ofstream(IniServidor) << "[Server]\r\nServerName=" << Banco << "\r\nPorta=" << Porta
                               << "\r\nEndereco=127.0.0.1\r\n[Correio]\r\nServerName=" << Banco << "\r\n";
    Roda({KOVRA_DBADMIN, "certificado", IniServidor.string()});
  }
  // The client program in a folder of its own (a hard link to the built
  // one, so its settings are its folder's), with the settings that name the server.
  void PreparaCliente() {
    const fs::path PastaCliente = Pasta / "cliente";
    fs::create_directories(PastaCliente);
    ProgramaCliente = PastaCliente / fs::path(CLIENTE_KOVRA).filename();
    std::error_code Erro;
    fs::create_hard_link(CLIENTE_KOVRA, ProgramaCliente, Erro);
    if (Erro) fs::copy_file(CLIENTE_KOVRA, ProgramaCliente);
    for (const fs::directory_entry& A : fs::directory_iterator(fs::path(CLIENTE_KOVRA).parent_path()))
      if (A.path().extension() == ".txt") fs::copy_file(A.path(), PastaCliente / A.path().filename());
    std::ofstream(PastaCliente / "KovraEmpresarial.ini")
        << "[Server]\r\nIpServer=127.0.0.1\r\nPortaServer=" << Porta << "\r\n";
  }
  // The state's fake authority in operation, SVC-AN's paused; the lot
  // received (its key kept) and, asked by its receipt, authorised with
  // protocol 135240000000001. The services table beside the client, the
  // schemas and the XML store in the billing settings, the certificate's
  // password kept encrypted under the server's key, the test certificate and
  // CA in the client's settings.
  void PreparaAutoridade() {
    const TCertificadosTeste& C = CertificadosTeste();
    const TServicoFalso::TTls Tls{C.ServidorCertificado().string(), C.ServidorChave().string(), C.CA().string()};
    Estado = std::make_unique<TServicoFalso>(Tls);
    SvcAn = std::make_unique<TServicoFalso>(Tls);
    Estado->Responde("POST", CaminhoStatus, "", {200, Envelope("nfeResultMsg", RetornoStatus(107, "4.00", 35))});
    SvcAn->Responde("POST", CaminhoStatus, "", {200, Envelope("nfeResultMsg", RetornoStatus(108, "4.00", 91))});
    Estado->Responde("POST", CaminhoLote, "", [this](const TRequisicaoRecebida& R) {
      const size_t Id = R.Corpo.find("Id=\"NFe");
      const std::lock_guard Guarda(TravaChave);
      if (Id != std::string::npos) ChaveRecebida = R.Corpo.substr(Id + 7, 44);
      return TRespostaFalsa{200, Envelope("nfeResultMsg", RetornoLote(103, "<infRec><nRec>" + NumeroRecibo +
                                                                               "</nRec><tMed>1</tMed></infRec>"))};
    });
    Estado->Responde("POST", CaminhoRecibo, "", [this](const TRequisicaoRecebida&) {
      return TRespostaFalsa{200, Envelope("nfeResultMsg", RetornoRecibo(104, Protocolo(Chave(), 100, "ZGln")))};
    });
    std::ofstream(Pasta / "cliente" / "VEZuNFeServicos.ini") << TabelaServicosNFe(Estado->Url(""), SvcAn->Url(""));
    fs::create_directories(Pasta / "esquemas");
    fs::create_directory_symlink(KV_ESQUEMAS_NFE, Pasta / "esquemas" / "NF-e");
    const TChaveSegredos ChaveServidor = TChaveSegredos::Abre(ArquivoChaveSegredos(IniServidor.parent_path()));
    TBancoTeste B(Banco);
    Executa(B.Banco, {"update CONFIGURACAOCOMUM set DIRETORIOSCHEMAS = '" + (Pasta / "esquemas").string() + "'",
                      "update CONFIGURACAOFATURAMENTO set DIRETORIONFEARQUIVOSXML = '" + (Pasta / "xml").string() +
                          "', SENHACERTIFICADODIGITAL = '" + GravaSegredo(TCertificadosTeste::Senha, ChaveServidor) +
                          "' where FK_EMPRESAS = 1"});
    std::ofstream(Pasta / "cliente" / "KovraEmpresarial.ini", std::ios::app)
        << "[Client]\r\nArqCertDigital=" << C.ClientePfx().string() << "\r\nArquivoCA=" << C.CA().string() << "\r\n";
  }
  std::string Chave() {
    const std::lock_guard Guarda(TravaChave);
    return ChaveRecebida;
  }
  // The report viewer in front: its "Imprimir" says that no printer is
  // installed and offers the PDF; Sim, the file's name typed over the one
  // suggested, and Salvar write it; Esc closes the viewer.
  void SalvaEmPdf(const std::string& Passo, const std::string& Pdf) {
    fs::remove(Pdf);
    ASSERT_NO_FATAL_FAILURE(
        NaJanela(Passo + "Visualizacao", [](const std::string& T) { return T.starts_with("KovraReader - "); }));
    Clica(BotaoImprimirX, BotaoImprimirY);
    ASSERT_NO_FATAL_FAILURE(NaJanela(Passo + "SemImpressora", "Atenção"));
    Alt("s");
    ASSERT_NO_FATAL_FAILURE(NaJanela(Passo + "SalvarPdf", "Salvar em PDF"));
    Usuario->Tecla("End");
    Usuario->Tecla("Home", {"Shift_L"});
    Usuario->Digita(Pdf);
    Usuario->Tecla("Return");
    ASSERT_NO_FATAL_FAILURE(
        NaJanela(Passo + "Salvo", [](const std::string& T) { return T.starts_with("KovraReader - "); }));
    const auto Fim = std::chrono::steady_clock::now() + std::chrono::milliseconds(EsperaJanelaMs);
    while (!fs::exists(Pdf) && std::chrono::steady_clock::now() < Fim)
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    ASSERT_TRUE(fs::exists(Pdf)) << Pdf;
    Usuario->Tecla("Escape");
  }
  void Roda(std::vector<std::string> Argumentos) {
    const std::string Saida = (Pasta / "saida.txt").string();
    ASSERT_EQ(RodaPrograma(Argumentos, Saida), 0) << Argumentos[1] << ": " << LeArquivo(Saida);
  }
  void IniciaProgramas() {
    Servidor = IniciaPrograma({SERVIDOR_KOVRA, "--ini", IniServidor.string()}, (Pasta / "servidor.txt").string());
    EsperaPortaLocal(Porta, "o servidor de aplicação");
    // A runtime folder of its own: the client's single-instance lock is kept there.
    const fs::path Execucao = Pasta / "execucao";
    fs::create_directory(Execucao);
    fs::permissions(Execucao, fs::perms::owner_all);
    Cliente = IniciaPrograma({ProgramaCliente.string()}, (Pasta / "cliente.txt").string(),
                             {"XDG_RUNTIME_DIR=" + Execucao.string()});
    ASSERT_GT(Cliente, 0);
  }

  // The step's window in front, whole on the 1366 x 768 screen: its title
  // answers true; the screen is saved under the step's name.
  void NaJanela(const std::string& Passo, const std::function<bool(const std::string&)>& Titulo) {
    const bool Veio = Usuario->EsperaAtiva(Titulo, EsperaJanelaMs);
    // A moment for the window to paint what its title already says (for the picture only).
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    Usuario->Fotografa(PASTA_SAIDA "/Estrada" + Passo + ".png");
    if (Veio) {
      const TJanelaX J = Usuario->Ativa();
      EXPECT_TRUE(J.X >= 0 && J.Y >= 0 && J.X + J.Largura <= 1366 && J.Y + J.Altura <= 768)
          << "passo " << Passo << ": '" << J.Titulo << "' fora da tela em " << J.X << "," << J.Y << " " << J.Largura
          << "x" << J.Altura;
      return;
    }
    std::string Janelas;
    for (const TJanelaX& J : Usuario->Janelas()) Janelas += " '" + J.Titulo + "'";
    FAIL() << "passo " << Passo << ": janela esperada não veio; ativa '" << Usuario->Ativa().Titulo
           << "', abertas:" << Janelas << "\nservidor: " << LeArquivo(Pasta / "servidor.txt")
           << "\ncliente: " << LeArquivo(Pasta / "cliente.txt");
  }
  void NaJanela(const std::string& Passo, const std::string& Titulo) {
    NaJanela(Passo, [Titulo](const std::string& T) { return T == Titulo; });
  }
  // A click in the active window, at a point of its client area, once no
  // popup (a lookup's list) is open to take it.
  void Clica(int X, int Y) {
    EXPECT_TRUE(Usuario->EsperaSemPopup(EsperaJanelaMs)) << "uma lista continua aberta";
    Usuario->Clica(Usuario->Ativa(), X, Y);
  }
  void Alt(const char* Tecla) { Usuario->Tecla(Tecla, {"Alt_L"}); }

  // Rows of the database, read with the programs ended.
  TLinhas Guardado(const std::string& Sql, const std::vector<TValor>& Valores = {}) {
    TBancoTeste B(Banco);
    return Linhas(B.Banco, Sql, Valores);
  }

  fs::path Pasta, IniServidor, ProgramaCliente;
  std::string Banco;
  int Porta = 0, ProximoCliente = 0, ProximoPedido = 0;
  pid_t Servidor = -1, Cliente = -1;
  std::unique_ptr<TServicoFalso> Estado, SvcAn;
  std::mutex TravaChave;
  std::string ChaveRecebida;
  // The display outlives the user's connection to it.
  std::unique_ptr<TTelaVirtual> Tela;
  std::unique_ptr<TUsuarioX> Usuario;
};

constexpr const char* Principal = "KovraEmpresarial - Versão ";
constexpr const char* Cnpj = "45.321.876/0001-78";

TEST_F(EstradaNaTela, ClienteProdutoPedidoENotaPeloTecladoEMouse) {
  Tela = std::make_unique<TTelaVirtual>();
  ASSERT_FALSE(Tela->Tela().empty());
  Usuario = std::make_unique<TUsuarioX>();
  ASSERT_NO_FATAL_FAILURE(IniciaProgramas());
  TUsuarioX& U = *Usuario;

  // The first connection's question, answered by Enter on its default "Sim".
  ASSERT_NO_FATAL_FAILURE(NaJanela("01Confianca", "Atenção"));
  U.Tecla("Return");
  ASSERT_NO_FATAL_FAILURE(
      NaJanela("02Login", [](const std::string& T) { return T.starts_with("Senha de Acesso - KovraEmpresarial"); }));
  U.Digita("ADMINISTRADOR");
  U.Tecla("Tab");
  U.Digita(SenhaAdministrador);
  U.Tecla("Return");
  ASSERT_NO_FATAL_FAILURE(NaJanela("03SelecaoEmpresas", "Seleção de Empresas"));
  U.Tecla("Return");  // Enter in the grid chooses the company
  ASSERT_NO_FATAL_FAILURE(NaJanela("04Principal", [](const std::string& T) { return T.starts_with(Principal); }));

  // Manutenção de Arquivos > Clientes; Alt+I asks the document first: 9 and
  // Enter switch it to the CNPJ, whose Enter opens the insert on it.
  Alt("m");
  U.Tecla("c");
  ASSERT_NO_FATAL_FAILURE(NaJanela("05Clientes", "Clientes - Consulta"));
  Alt("i");
  ASSERT_NO_FATAL_FAILURE(NaJanela("06ClientePesquisa", "Pesquisa Entidade Pelo Cnpj/Cpf"));
  U.Digita("9");
  U.Tecla("Return");
  U.Digita("45321876000178");
  U.Tecla("Return");
  ASSERT_NO_FATAL_FAILURE(NaJanela("07ClienteInclusao", "Clientes - Inclusão"));
  U.Digita("COMÉRCIO ESTRADA LTDA");
  U.Tecla("Tab");
  Clica(414, 236);  // Inscrição Estadual
  U.Digita("110042490114");
  U.Tecla("Tab");
  Clica(75, 400);  // the addresses' "+": the first address, Comercial
  U.Tecla("Tab");
  U.Digita("01310100");
  // A postal code the base does not hold: the address is typed.
  U.Tecla("Tab");
  for (const char* Campo : {"AVENIDA PAULISTA\t", "1000\t", "\t", "BELA VISTA\t", "SÃO PAULO\t", "3550308\t", "SP\t"})
    U.Digita(Campo);
  // Alt+G asks about the address being typed; Sim posts it and the customer's save goes on, to the
  // next customer's search, cancelled.
  Alt("g");
  ASSERT_NO_FATAL_FAILURE(NaJanela("10ClienteEnderecoPergunta", "Atenção"));
  U.Tecla("Return");
  ASSERT_NO_FATAL_FAILURE(NaJanela("12ClienteGravado", "Pesquisa Entidade Pelo Cnpj/Cpf"));
  U.Tecla("Escape");
  ASSERT_NO_FATAL_FAILURE(NaJanela("13ClienteConsulta", "Clientes - Consulta"));
  U.Tecla("Escape");

  // Manutenção de Arquivos > Produtos: code and description.
  ASSERT_NO_FATAL_FAILURE(NaJanela("14Principal", [](const std::string& T) { return T.starts_with(Principal); }));
  Alt("m");
  U.Tecla("p");
  ASSERT_NO_FATAL_FAILURE(NaJanela("15Produtos", "Produtos - Consulta"));
  Alt("i");
  ASSERT_NO_FATAL_FAILURE(NaJanela("16ProdutoInclusao", "Produtos - Inclusão"));
  U.Digita("01.001.0003");
  U.Tecla("Tab");
  // The short description takes the description's text.
  U.Digita("PARAFUSO ESTRADA 3/8");
  // The units of purchase, stock and sale come as the store's.
  Clica(357, 180);  // Descrição Reduzida
  U.Fotografa(PASTA_SAIDA "/Estrada17ProdutoDigitado.png");
  // The save goes on to the next product's insert, cancelled with its question.
  Alt("g");
  ASSERT_NO_FATAL_FAILURE(NaJanela("18ProdutoGravado", "Produtos - Inclusão"));
  Alt("c");
  ASSERT_NO_FATAL_FAILURE(NaJanela("19ProdutoCancela", "Atenção"));
  Alt("s");
  ASSERT_NO_FATAL_FAILURE(NaJanela("20ProdutoConsulta", "Produtos - Consulta"));
  U.Tecla("Escape");

  // Vendas > Pedido de Venda: the customer by its code brings the sale's
  // operation and the price table; on Itens each item is typed by product
  // code and quantity and posted by the items' Grava, which opens the next
  // one on Produto; Alt+G saves the order.
  ASSERT_NO_FATAL_FAILURE(NaJanela("21Principal", [](const std::string& T) { return T.starts_with(Principal); }));
  Alt("v");
  U.Tecla("p");
  ASSERT_NO_FATAL_FAILURE(NaJanela("22Pedidos", "Pedido de Saída - Consulta"));
  Alt("i");
  ASSERT_NO_FATAL_FAILURE(NaJanela("23PedidoInclusao", "Pedido de Saída - Inclusão"));
  Clica(65, 80);  // Cliente, over the store's default customer
  U.Tecla("Home");
  U.Tecla("End", {"Shift_L"});
  U.Digita(std::to_string(ProximoCliente) + "\t");
  Clica(240, 406);  // the Itens page
  Clica(75, 455);   // the items' "+"
  for (const char* Item : {"01.001.0001\t100\t", "01.002.0001\t100\t", "01.001.0002\t50\t"}) {
    U.Digita(Item);
    Clica(33, 455);  // the items' Grava
  }
  U.Fotografa(PASTA_SAIDA "/Estrada24PedidoDigitado.png");
  Alt("g");
  ASSERT_NO_FATAL_FAILURE(NaJanela("25PedidoGravado", "Pedido de Saída - Consulta"));
  U.Tecla("Escape");

  // Faturamento > Nota Fiscal; "Gera Nota" > "Pedido de Venda": the order
  // by its number, Confirma, and Confirma on the invoice's data; the invoice
  // comes with the order's operation and customer and Alt+G saves it; the
  // next invoice it starts is cancelled.
  ASSERT_NO_FATAL_FAILURE(NaJanela("26Principal", [](const std::string& T) { return T.starts_with(Principal); }));
  Alt("f");
  U.Tecla("n");
  ASSERT_NO_FATAL_FAILURE(NaJanela("27Notas", "Nota Fiscal de Saida - Consulta"));
  Clica(636, 17);  // Gera Nota
  const TJanelaX Menu = U.EsperaPopup(EsperaJanelaMs);
  ASSERT_NE(Menu.Id, 0u) << "o menu de Gera Nota não abriu";
  U.Fotografa(PASTA_SAIDA "/Estrada28GeraNotaMenu.png");
  U.Clica(Menu, 77, 32);  // its second item, "Pedido de Venda"
  ASSERT_NO_FATAL_FAILURE(NaJanela("29GeraNota", "Gerar Nota através dos Pedidos de Venda"));
  Clica(203, 80);  // Pedido de Venda (Único)
  U.Digita(std::to_string(ProximoPedido));
  U.Tecla("Tab");
  // Alt+C (Confirma) once the order's first item is listed.
  EXPECT_TRUE(U.EsperaDesenho(U.Ativa(), 12, 296, 780, 14, EsperaJanelaMs)) << "os itens do pedido não vieram";
  EXPECT_TRUE(U.EsperaSemPopup(EsperaJanelaMs)) << "uma lista continua aberta";
  Alt("c");
  ASSERT_NO_FATAL_FAILURE(NaJanela("30DadosNota", "Confirma os dados  para Gerar a Nota Fiscal"));
  Clica(49, 306);  // Confirma
  ASSERT_NO_FATAL_FAILURE(NaJanela("31NotaGerada", "Nota Fiscal de Saida - Inclusão"));
  Alt("g");
  ASSERT_NO_FATAL_FAILURE(NaJanela("32NotaGravada", "Nota Fiscal de Saida - Inclusão"));
  Alt("c");
  ASSERT_NO_FATAL_FAILURE(NaJanela("33NotaCancela", "Atenção"));
  Alt("s");
  ASSERT_NO_FATAL_FAILURE(NaJanela("34NotaConsulta", "Nota Fiscal de Saida - Consulta"));

  // "NF-e" on the saved invoice, Sim: the NF-e sent and authorised, its
  // DANFE printed to the viewer and saved as PDF, the transmission's log
  // closed, the boletos printed to the viewer and saved as PDF.
  const std::string PdfDanfe = PASTA_SAIDA "/EstradaDanfe.pdf", PdfBoletos = PASTA_SAIDA "/EstradaBoletos.pdf";
  Clica(BotaoNFeX, BotaoNFeY);
  ASSERT_NO_FATAL_FAILURE(NaJanela("35TransmitirNFe", "Atenção"));
  Alt("s");
  ASSERT_NO_FATAL_FAILURE(SalvaEmPdf("36Danfe", PdfDanfe));
  ASSERT_NO_FATAL_FAILURE(NaJanela("37LogNFe", "Operações DF-e - Transmissão de NF-e"));
  U.Tecla("Escape");
  ASSERT_NO_FATAL_FAILURE(SalvaEmPdf("38Boletos", PdfBoletos));
  ASSERT_NO_FATAL_FAILURE(NaJanela("39NotaTransmitida", "Nota Fiscal de Saida - Consulta"));
  U.Tecla("Escape");

  // Esc on the main window and Sim to its question end the client.
  ASSERT_NO_FATAL_FAILURE(NaJanela("40Principal", [](const std::string& T) { return T.starts_with(Principal); }));
  U.Tecla("Escape");
  ASSERT_NO_FATAL_FAILURE(NaJanela("41Saida", "Atenção"));
  Alt("s");
  EXPECT_EQ(EsperaFim(Cliente, EsperaJanelaMs), 0) << LeArquivo(Pasta / "cliente.txt");
  Cliente = -1;
  EXPECT_EQ(ParaPrograma(Servidor), 0) << LeArquivo(Pasta / "servidor.txt");
  Servidor = -1;

  EXPECT_EQ(
      Guardado("select CODIGO, NOME, PESSOAJURIDICA, INSCRICAOESTADUAL, CLIENTE from ENTIDADES where CNPJ = :CNPJ",
               {T(Cnpj)}),
      (TLinhas{{std::to_string(ProximoCliente), "COMÉRCIO ESTRADA LTDA", "S", "110042490114", "S"}}));
  EXPECT_EQ(Guardado("select A.FK_TIPOENDERECOS, A.CEP, A.ENDERECO, A.NUMERO, A.BAIRRO, A.CIDADE, A.CODIGOMUNICIPIO"
                     " from ENTIDADESENDERECOS A join ENTIDADES E on E.PK = A.FK_ENTIDADES where E.CNPJ = :CNPJ",
                     {T(Cnpj)}),
            (TLinhas{{"2", "01310-100", "AVENIDA PAULISTA", "1000", "BELA VISTA", "SÃO PAULO", "3550308"}}));
  EXPECT_EQ(
      Guardado("select P.DESCRICAO, P.DESCRICAOALTERNATIVA, C.CODIGOUNIDADE, E.CODIGOUNIDADE, S.CODIGOUNIDADE"
               " from PRODUTOS P join UNIDADEMEDIDA C on C.PK = P.FK_UNIDADECOMPRA"
               " join UNIDADEMEDIDA E on E.PK = P.FK_UNIDADEESTOQUE join UNIDADEMEDIDA S on S.PK = P.FK_UNIDADESAIDA"
               " where P.CODIGOPRODUTO = '01.001.0003'"),
      (TLinhas{{"PARAFUSO ESTRADA 3/8", "PARAFUSO ESTRADA 3/8", "UN", "UN", "UN"}}));
  // The order of the customer, its items at table 1's prices (0,85, 0,35 and
  // 1,10) with the nature 5.102 of a sale inside the state.
  EXPECT_EQ(Guardado("select P.NUMEROPEDIDOVENDA from PEDIDOVENDA P join ENTIDADES E on E.PK = P.FK_ENTIDADES"
                     " where E.CNPJ = :CNPJ",
                     {T(Cnpj)}),
            TLinhas{{std::to_string(ProximoPedido)}});
  EXPECT_EQ(
      Guardado("select G.CODIGOPRODUTO, cast(I.QUANTIDADE as numeric(18, 2)),"
               " cast(I.VALORUNITARIO as numeric(18, 2)), N.CODIGONATUREZA from PEDIDOVENDA P"
               " join ENTIDADES E on E.PK = P.FK_ENTIDADES join ITENSPEDIDOVENDA I on I.FK_PEDIDOVENDA = P.PK"
               " join GRADEPRODUTO G on G.PK = I.FK_GRADEPRODUTOS join NATUREZAFISCAL N on N.PK = I.FK_NATUREZAFISCAL"
               " where E.CNPJ = :CNPJ order by I.PK",
               {T(Cnpj)}),
      (TLinhas{{"01.001.0001", "100.00", "0.85", "5.102"},
               {"01.002.0001", "100.00", "0.35", "5.102"},
               {"01.001.0002", "50.00", "1.10", "5.102"}}));
  // Its invoice: operation 1 on the NF-e series 1 for the customer, billed
  // in São Paulo (SP) as registered; goods 85,00 + 35,00 + 55,00 = 175,00,
  // ICMS at 18 % inside the state: 31,50.
  EXPECT_EQ(Guardado("select O.CODIGOOPNOTA, S.CODSERIENOTA, M.CODIGO, N.TOTALMERCADORIAS, N.TOTALICMS"
                     " from NOTAFISCALSAIDA N join ENTIDADES E on E.PK = N.FK_ENTIDADES"
                     " join OPNOTAFISCAL O on O.PK = N.FK_OPNOTAFISCAL join SERIENOTA S on S.PK = N.FK_SERIENOTA"
                     " join MODELODOCUMENTOFISCAL M on M.PK = S.FK_MODELODOCUMENTOFISCAL where E.CNPJ = :CNPJ",
                     {T(Cnpj)}),
            (TLinhas{{"1", "1", "55", "175.00", "31.50"}}));
  EXPECT_EQ(Guardado("select distinct A.CODIGOMUNICIPIO, A.UF from ENDERECOSNFSAIDA A"
                     " join NOTAFISCALSAIDA N on N.PK = A.FK_NOTAFISCALSAIDA join ENTIDADES E on E.PK = N.FK_ENTIDADES"
                     " where E.CNPJ = :CNPJ and A.CODIGOMUNICIPIO is not null",
                     {T(Cnpj)}),
            (TLinhas{{"3550308", "SP"}}));

  // The NF-e authorised with the fake authority's protocol under the key it
  // received, in the homologation environment; its processed XML kept
  // signed by the test certificate, as the lot the authority received.
  const std::string Chave = this->Chave();
  ASSERT_EQ(Chave.size(), 44u);
  EXPECT_EQ(Chave.substr(0, 2), "35");
  EXPECT_EQ(Chave.substr(6, 14), TCertificadosTeste::Cnpj);
  EXPECT_EQ(Chave.substr(20, 2), "55");
  EXPECT_EQ(Guardado("select N.STATUSNOTA, N.PROTOCOLONFE, N.CHAVENFE from NOTAFISCALSAIDA N"
                     " join ENTIDADES E on E.PK = N.FK_ENTIDADES where E.CNPJ = :CNPJ",
                     {T(Cnpj)}),
            (TLinhas{{"T", "135240000000001", Chave}}));
  const auto Assinado = [](const std::string& Xml) {
    const size_t Inicio = Xml.find("<NFe"), Fim = Xml.find("</NFe>");
    if (Inicio == std::string::npos || Fim == std::string::npos) return std::string("sem NFe: ") + Xml;
    const fs::path Arquivo = fs::path(PASTA_SAIDA) / "EstradaNFeAssinada.xml";
    GravaArquivo(Arquivo, Xml.substr(Inicio, Fim + 6 - Inicio));
    std::string Saida;
    return ExecutaPrograma({"/usr/bin/xmlsec1", "--verify", "--id-attr:Id", "infNFe", "--trusted-pem",
                            CertificadosTeste().CA().string(), Arquivo.string()},
                           &Saida) == 0
               ? std::string()
               : Saida;
  };
  std::vector<std::string> Lotes;
  for (const TRequisicaoRecebida& R : Estado->Recebidas())
    if (R.Caminho == CaminhoLote) Lotes.push_back(R.Corpo);
  ASSERT_EQ(Lotes.size(), 1u);
  EXPECT_NE(Lotes[0].find("<tpAmb>2</tpAmb>"), std::string::npos);
  EXPECT_EQ(Assinado(Lotes[0]), "");
  std::vector<fs::path> Guardados;
  for (const fs::directory_entry& A : fs::recursive_directory_iterator(Pasta / "xml"))
    if (A.path().filename() == Chave + "-nfe.xml") Guardados.push_back(A.path());
  ASSERT_EQ(Guardados.size(), 1u);
  const std::string Processada = LeArquivo(Guardados[0]);
  EXPECT_NE(Processada.find("<nProt>135240000000001</nProt>"), std::string::npos) << Processada;
  EXPECT_EQ(Assinado(Processada), "");
  EXPECT_EQ(RegrasNFeTeste::ConfereRegrasNFe(Processada), "");

  // The DANFE: the key in groups of four, the protocol, the recipient and the totals.
  std::string Danfe;
  ASSERT_EQ(ExecutaPrograma({"/usr/bin/pdftotext", "-layout", PdfDanfe, "-"}, &Danfe), 0) << Danfe;
  std::string ChaveEmGrupos;
  for (size_t K = 0; K < Chave.size(); K += 4) ChaveEmGrupos += (K ? " " : "") + Chave.substr(K, 4);
  for (const std::string& Trecho : {ChaveEmGrupos, std::string("135240000000001"), std::string("COMÉRCIO ESTRADA LTDA"),
                                    std::string(Cnpj), std::string("175,00"), std::string("31,50")})
    EXPECT_NE(Danfe.find(Trecho), std::string::npos) << Trecho << "\n" << Danfe;

  // The boletos: one page per installment of the invoice, each page's
  // barcode with the installment's value, its typed line printed with the value.
  const TLinhas Parcelas = Guardado(
      "select cast(P.VALORTOTAL as numeric(18, 2)) from PARCPAGARRECEBER P"
      " join TITULOPAGARRECEBER T on T.PK = P.FK_TITULOPAGARRECEBER join NOTAFISCALSAIDA N on N.PK = T.FK_NOTAFISCALSAIDA"
      " join ENTIDADES E on E.PK = N.FK_ENTIDADES where E.CNPJ = :CNPJ order by P.DATAVENCIMENTO, P.PK",
      {T(Cnpj)});
  // The store's condition 30/60 days, half each: 175,00 / 2 = 87,50.
  EXPECT_EQ(Parcelas, (TLinhas{{"87.50"}, {"87.50"}}));
  std::string Paginas;
  ASSERT_EQ(ExecutaPrograma({"/usr/bin/pdfinfo", PdfBoletos}, &Paginas), 0) << Paginas;
  const size_t Rotulo = Paginas.find("Pages:");
  ASSERT_NE(Rotulo, std::string::npos) << Paginas;
  EXPECT_EQ(std::stoul(Paginas.substr(Rotulo + 6)), Parcelas.size()) << Paginas;
  for (size_t K = 0; K < Parcelas.size(); ++K) {
    SCOPED_TRACE("parcela " + std::to_string(K + 1));
    const std::string Pagina = std::to_string(K + 1);
    const fs::path Imagem = Pasta / ("boleto-" + Pagina);
    std::string Saida;
    ASSERT_EQ(ExecutaPrograma({"/usr/bin/pdftoppm", "-r", "300", "-gray", "-png", "-singlefile", "-f", Pagina, "-l",
                               Pagina, PdfBoletos, Imagem.string()},
                              &Saida),
              0)
        << Saida;
    // The barcodes read, one a line, among what the reader tells on its error output.
    std::string Lido;
    ASSERT_EQ(ExecutaPrograma({"/usr/bin/zbarimg", "-q", "--raw", Imagem.string() + ".png"}, &Lido), 0) << Lido;
    std::vector<std::string> Codigos;
    std::istringstream Linhas(Lido);
    for (std::string L; std::getline(Linhas, L);)
      if (L.size() == 44 && L.find_first_not_of("0123456789") == std::string::npos) Codigos.push_back(L);
    ASSERT_EQ(Codigos.size(), 1u) << Lido;
    const std::string& Codigo = Codigos[0];
    std::string Valor = Parcelas[K][0];
    Valor.erase(Valor.find('.'), 1);
    EXPECT_EQ(std::stoll(Codigo.substr(9, 10)), std::stoll(Valor)) << Codigo;
    const std::string Linha = LinhaDigitavelDoCodigo(Codigo);
    const std::string LinhaImpressa = Linha.substr(0, 5) + "." + Linha.substr(5, 5) + " " + Linha.substr(10, 5) + "." +
                                      Linha.substr(15, 6) + " " + Linha.substr(21, 5) + "." + Linha.substr(26, 6) +
                                      " " + Linha.substr(32, 1) + " " + Linha.substr(33);
    std::string Texto;
    ASSERT_EQ(ExecutaPrograma({"/usr/bin/pdftotext", "-layout", "-f", Pagina, "-l", Pagina, PdfBoletos, "-"}, &Texto),
              0);
    EXPECT_NE(Texto.find(LinhaImpressa), std::string::npos) << LinhaImpressa << "\n" << Texto;
    EXPECT_NE(Texto.find("87,50"), std::string::npos) << Texto;
  }
}

}  // namespace
