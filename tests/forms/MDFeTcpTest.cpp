// The manifest's business path through a real server on 127.0.0.1: a
// customer, a vehicle and two invoices with their NF-e keys saved through
// their screens' providers; a manifest typed on its registration screen
// with both keys, transmitted from its button to a fake authority on
// 127.0.0.1 (client certificate of the test CA required), authorised, its
// DAMDFE printed to PDF, then closed on the closing form; the database read
// after each step.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/core/ArquivoIniCliente.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/KvClientDataSet.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "fiscal/core/DFeUtil.h"
#include "fiscal/mdfe/Manifestos.h"
#include "fiscal/mdfe/VEZuMDFe.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/base/DataHora.h"
#include "platform/crypto/Segredos.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/SemJanela.h"
#include "regras/fiscal/ChaveDFe.h"
#include "tests/comum/CertificadosTeste.h"
#include "tests/forms/AutoridadeMDFeTeste.h"
#include "tests/forms/CadastrosPeloProvedor.h"
#include "tests/forms/DanfeEmPdf.h"
#include "tests/forms/SessaoTelas.h"
#include "tests/server/comum/BancoTeste.h"

namespace {

namespace fs = std::filesystem;
using DriverMDFeTcp = TDriverSemJanela;

// The same digits SetUp stores with punctuation in the company's row, here in the plain form used
// to build the invoice keys.
const char* const CnpjEmpresaMDFeTcp = "12345678000195";

// The text of the first element of that name in the XML, with the MDF-e
// namespace declared on it when the document declared it above.
std::string ElementoMDFe(const std::string& Xml, const std::string& Nome) {
  // A match counts only if a space or ">" follows the name, so looking for MDFe passes over a
  // longer tag such as "<MDFeX". When nothing is found Inicio is npos, the search for the closing
  // tag fails as well, and the result is empty.
  size_t Inicio = Xml.find("<" + Nome);
  while (Inicio != std::string::npos && Xml[Inicio + Nome.size() + 1] != ' ' && Xml[Inicio + Nome.size() + 1] != '>')
    Inicio = Xml.find("<" + Nome, Inicio + 1);
  const std::string Fecha = "</" + Nome + ">";
  const size_t Fim = Xml.find(Fecha, Inicio);
  if (Inicio == std::string::npos || Fim == std::string::npos) return "";
  std::string Texto = Xml.substr(Inicio, Fim + Fecha.size() - Inicio);
  const std::string Abertura = Texto.substr(0, Texto.find('>'));
  // An element cut out of its document loses the namespace it inherited, and the schema check
  // would then not recognise it. The declaration goes right after the name: for "<rodo>" that is
  // position 5, just before the ">".
  if (Abertura.find("xmlns=") == std::string::npos) Texto.insert(Nome.size() + 1, std::string(" ") + NamespaceMDFe);
  return Texto;
}

class MDFePeloServidor : public ::testing::Test {
protected:
  // Prepares folder, database and client settings in that order, since the database rows name the
  // folders and the reload further down must find the rows already written.
  void SetUp() override {
    // The process id keeps simultaneous runs in separate folders; whatever an earlier process with
    // the same id left is deleted first.
    Pasta = fs::temp_directory_path() / ("kv_mdfe_tcp_" + std::to_string(getpid()));
    fs::remove_all(Pasta);
    fs::create_directories(Pasta / "esquemas");
    // The link offers the schemas under the folder name MDF-e without copying them.
    fs::create_directory_symlink(std::string(KV_ESQUEMAS_DFE) + "/MDFe", Pasta / "esquemas" / "MDF-e");
    KvAmbiente().Versao = "1.0";
    // This key is used by GravaSegredo on the certificate's password before it goes into the
    // configuration row.
    const TChaveSegredos Chave = TChaveSegredos::Abre(ArquivoChaveSegredos());
    // Series 40 ties the rows together: it is created for company 1, named as FK_SERIEMDFE in the
    // billing configuration, and expected later as the series the new manifest proposes.
    Sessao.Executa({
        "update EMPRESAS set NOME = 'EMPRESA TESTE LTDA', NOMEREDUZ = 'TESTE', CNPJ = '12.345.678/0001-95',"
        " FK_ESTADOS = 35, CODIGOMUNICIPIO = 3550308, MUNICIPIO = 'SAO PAULO', ENDERECO = 'RUA A', NUMERO = '10',"
        " BAIRRO = 'CENTRO', CEP = '01001-000', TELEFONE = '(11) 3333-4444', INSCRESTAD = '111.222.333.444'"
        " where PK = 1",
        "insert into SERIENOTA (PK, FK_EMPRESAS, FK_MODELODOCUMENTOFISCAL, CODSERIENOTA, SERIENOTAFISCAL, DESCRICAO,"
        " ATIVO, SEQUENCIAL) values (40, 1, 28, 1, '1', 'MDF-E', 'S', 'S')",
        // The manifests numbered by the server.
        "insert into PARAMETRONUMERACAO (PK, FK_EMPRESAS, FK_TIPOCADASTRO, SEQUENCIAL) values (42, 1, 125, 'S')",
        "update or insert into CONFIGURACAOCOMUM (PK, DIRETORIOSCHEMAS) values (1, '" + (Pasta / "esquemas").string() +
            "') matching (PK)",
        "update or insert into CONFIGURACAOFATURAMENTO (PK, FK_EMPRESAS, DIRETORIOMDFEARQUIVOSXML, AMBIENTEPRODUCAONFE,"
        " SENHACERTIFICADODIGITAL, FK_SERIEMDFE) values (1, 1, '" +
            (Pasta / "xml").string() + "', 'N', '" + GravaSegredo(TCertificadosTeste::Senha, Chave) +
            "', 40) matching (FK_EMPRESAS)",
    });
    // The two municipalities of the test: 3550308 is the company's own and 4205407 is where the
    // cargo is unloaded.
    Sessao.ConfiguraCorreio({TabelaLocaisCorreio, "insert into CEP_LOC values (3550308, 'SAO PAULO', 'SP', 'M')",
                             "insert into CEP_LOC values (4205407, 'FLORIANOPOLIS', 'SC', 'M')"});
    // Runs after the inserts so that the configuration in memory reflects the rows just written.
    RecarregaConfiguracaoLoja();
    GravaIniCliente("Client", "ArqCertDigital", CertificadosTeste().ClientePfx().string());
    GravaIniCliente("Client", "ArquivoCA", CertificadosTeste().CA().string());
    // The entry routines' forms read the services table beside the program.
    TabelaServicos = MDFe::TVEZuMDFe().Configuracoes().Arquivos().IniServicos();
    // Points the services at the fake authority's address, so the transmission ends at the local
    // server.
    GravaServicosMDFe(TabelaServicos, Autoridade.Url(""));
  }
  // The services table lies outside Pasta and needs its own removal. remove_all deletes the schema
  // link itself and does not follow it into the real schemas.
  void TearDown() override {
    fs::remove(TabelaServicos);
    fs::remove_all(Pasta);
  }

  // The climb starts at the parent, so a tab sheet passed in yields the page that contains it, not
  // itself. Null means the control is on no page, and the callers' dynamic_cast then skips the
  // page change.
  static TControl* PaginaDe(TControl& C) {
    for (TControl* P = C.Parent(); P; P = P->Parent())
      if (dynamic_cast<TTabSheet*>(P)) return P;
    return nullptr;
  }
  // The control's page shown, then the control clicked.
  static void Clica(TTelaGenerica& Tela, const std::string& Nome) {
    // An ASSERT here leaves this helper alone; the test that called it goes on with the failure
    // recorded.
    auto* C = DriverMDFeTcp::Procura<TControl>(Tela, Nome);
    ASSERT_NE(C, nullptr) << Nome;
    if (auto* Folha = dynamic_cast<TTabSheet*>(PaginaDe(*C))) Folha->PageControl()->SetActivePage(Folha);
    ASSERT_TRUE(C->Enabled()) << Nome;
    DriverMDFeTcp::Clica(*C);
  }
  // The text typed into the control, left with Tab.
  static void Digita(TTelaGenerica& Tela, TWinControl* C, const std::string& Texto) {
    ASSERT_NE(C, nullptr) << Texto;
    if (auto* Folha = dynamic_cast<TTabSheet*>(PaginaDe(*C))) Folha->PageControl()->SetActivePage(Folha);
    Tela.FocusControl(C);
    // Selecting the old content makes the typed text replace it instead of being added to it. The
    // lookup combo is tried first because it has its own selection method.
    if (auto* Combo = dynamic_cast<TKvDbLookupComboBox*>(C))
      Combo->SelecionaTexto();
    else if (auto* Edit = dynamic_cast<TCustomEdit*>(C))
      Edit->SelectAll();
    DriverMDFeTcp::Digita(Texto);
    // Leaving the field is what hands the typed text on, so callers can check the dataset right
    // after this call.
    DriverMDFeTcp::Pressiona(Teclas::VK_TAB);
  }
  // Gives null for a missing name or a component that is not a window control; Digita reports that
  // case with the text it was going to type.
  static TWinControl* Caixa(TTelaGenerica& Tela, const char* Nome) {
    return dynamic_cast<TWinControl*>(Tela.FindComponent(Nome));
  }
  // A new row of the level, unless the list, going on after a save, has one.
  static void Inclui(TTelaGenerica& Tela, const std::string& Nivel) {
    if (Tela.Detalhe(Nivel)->DataSet.State() != TDataSetState::dsInsert) Clica(Tela, "BtnInclue" + Nivel);
  }
  // The row saved without a message; the next one the list started left.
  void Grava(TTelaGenerica& Tela, const std::string& Nivel) {
    // Messages accumulate in Roteiro during the test, so the count before the click is compared
    // instead of asking for an empty list.
    const size_t Antes = Impressao.Roteiro.Textos().size();
    Clica(Tela, "BtnGrava" + Nivel);
    ASSERT_EQ(Impressao.Roteiro.Textos().size(), Antes) << Nivel << ": " << Impressao.Roteiro.Textos().back();
    // Without this the level would stay in insertion with a blank row while the test moves on to
    // another one.
    if (Tela.Detalhe(Nivel)->DataSet.State() == TDataSetState::dsInsert) Clica(Tela, "BtnCancela" + Nivel);
  }
  // The next modal form, a wait window, let go by its timer.
  void DisparaEspera() {
    // Has to be called before the click that opens the window. It covers one opening, so the
    // transmission and the closing each ask for it again.
    Impressao.Driver.QuandoAbrir(
        [](TCustomForm& Espera) { DriverMDFeTcp::Procura<TTimer>(Espera, "Timer")->Dispara(); });
  }

  // Members are destroyed in reverse order: the fake authority goes first, then the printing
  // helper, and the session last.
  fs::path Pasta, TabelaServicos;
  TSessaoTelas Sessao{"ADMINISTRADOR", TTransporte::Tcp};
  TDanfeEmPdf Impressao;
  // The first two paths are the server's own certificate and key; the third is the CA against
  // which the client's certificate is checked.
  TServicoFalso Autoridade{TServicoFalso::TTls{CertificadosTeste().ServidorCertificado().string(),
                                               CertificadosTeste().ServidorChave().string(),
                                               CertificadosTeste().CA().string()}};
};

}  // namespace

TEST_F(MDFePeloServidor, RegistradoTransmitidoImpressoEEncerrado) {
  // Stops at once if the session is not on TCP; otherwise the rest could pass without having gone
  // through the server.
  ASSERT_TRUE(Sessao.PorTcp());
  const int Cliente = NovoCliente("800", "MERCADO DESTINO");
  NovoVeiculo("ABC-1234", "CAVALO",
              {{"CODIGOINTERNO", "CAV01"},
               {"UF", "SP"},
               {"RENAVAN", "12345678901"},
               {"TARA", "8000"},
               {"CAPACIDADEKG", "30000"},
               {"CAPACIDADEM3", "90"},
               {"FK_TIPOVEICULO", "1"},
               {"FK_TIPOCARROCERIA", "2"}});
  // The invoices as their authorisation leaves them: their keys and status.
  std::string ChavesNFe[2];
  // The passes give invoices 501 and 502 with codes 10000001 and 10000002, so the two keys differ
  // and sort in the order of the numbers.
  for (int I = 0; I < 2; ++I) {
    ChavesNFe[I] = MontaChaveAcesso(35, CnpjEmpresaMDFeTcp, 1, Date(), 501 + I, 1, 10000001 + I, 55);
    NovaNotaSaida(
        Cliente, 501 + I,
        {{"DATAEMISSAO", FormatDateTime("dd/mm/yyyy", Date())}, {"CHAVENFE", ChavesNFe[I]}, {"STATUSNOTA", "T"}});
  }
  // The date is turned into a word, so the expected rows do not depend on the day of the run. The
  // trim removes the padding 'hoje' can receive to match the longer 'outro dia'.
  EXPECT_EQ(Sessao.Linhas(
                "select CODIGONOTA, CHAVENFE, STATUSNOTA, trim(iif(DATAEMISSAO = current_date, 'hoje', 'outro dia'))"
                " from NOTAFISCALSAIDA order by CODIGONOTA"),
            (TLinhas{{"501", ChavesNFe[0], "T", "hoje"}, {"502", ChavesNFe[1], "T", "hoje"}}));

  // The manifest typed on its screen.
  const DefinicaoTela& Definicao = TelaDaClasse("TCadMDF");
  {
    // The form has no owner and belongs to the unique_ptr; the block destroys it before the same
    // manifest is opened again for sending.
    std::unique_ptr<TTelaGenerica> Tela(Definicao.Fabrica(nullptr));
    ASSERT_TRUE(Tela->Abre(0));
    Tela->Show();
    Clica(*Tela, "BtnInclue");
    // Mode 1 is the toolbar during an insertion; the check at the end of the block expects 0, with
    // nothing being edited.
    ASSERT_EQ(Tela->Barra().Modo(), 1);
    EXPECT_EQ(Tela->DataSet().FieldByName("FK_SerieNota").AsInteger(), 40);
    // One loading row is there before anything is typed, so the test does not add one.
    EXPECT_EQ(Tela->Detalhe("Carregamento")->DataSet.RecordCount(), 1);
    Inclui(*Tela, "Percurso");
    Digita(*Tela, Caixa(*Tela, "DBLCBUFPercurso"), "PR");
    Grava(*Tela, "Percurso");
    // The unloading state is chosen before its row is included, and the municipality typed next,
    // 4205407, belongs to that state.
    Digita(*Tela, Caixa(*Tela, "DBLCBUFDescarregamento"), "SC");
    Clica(*Tela, "BtnInclueDescarregamento");
    Digita(*Tela, Caixa(*Tela, "DBLCBMunicipioDescarregamento"), "4205407");
    // The documents are entered while their unloading row is still open, and that row is saved
    // after them. Grava is not used here because it cancels the row the list starts after a save,
    // which is the one the next key goes into.
    for (const std::string& ChaveNFe : ChavesNFe) {
      Inclui(*Tela, "Documentos");
      Digita(*Tela, Caixa(*Tela, "DBEDChave"), ChaveNFe);
      Clica(*Tela, "BtnGravaDocumentos");
    }
    // After the second key the list may have started a third row; it is dropped so that no blank
    // document goes along with the unloading row.
    if (Tela->Detalhe("Documentos")->DataSet.State() == TDataSetState::dsInsert) Clica(*Tela, "BtnCancelaDocumentos");
    Grava(*Tela, "Descarregamento");
    Inclui(*Tela, "Veiculos");
    Digita(*Tela, Caixa(*Tela, "DbLCBVeiculo"), "ABC-1234");
    Grava(*Tela, "Veiculos");
    Inclui(*Tela, "Motoristas");
    // The driver's boxes are looked up by field name in the level's own map; at() throws if a
    // field has no control.
    auto& Motorista = Tela->Detalhe("Motoristas")->Controles;
    Digita(*Tela, Motorista.at("NOME"), "JOSE DA SILVA");
    Digita(*Tela, Motorista.at("CPF"), "11144477735");
    Grava(*Tela, "Motoristas");
    Digita(*Tela, Tela->ControleDoCampo("ValorCarga"), "1500");
    Digita(*Tela, Tela->ControleDoCampo("PesoCarga"), "300");
    Clica(*Tela, "BtnGrava");
    // Covers the whole entry, from the first row to the final save: any message shown along the
    // way fails here.
    EXPECT_TRUE(Impressao.Roteiro.Textos().empty()) << Impressao.Roteiro.Textos().front();
    // The new manifest the toolbar starts after a save left.
    if (Tela->Barra().Modo() == 1) {
      // The answer is queued before the click because the question is asked while the click is
      // still running.
      Impressao.Roteiro.Responde("Sim");
      Clica(*Tela, "BtnCancela");
    }
    EXPECT_EQ(Tela->Barra().Modo(), 0);
    Tela->Close();
  }
  const std::string Pk = Sessao.Valor("select PK from MDF");
  // Number 1 comes from the server's numbering, and neither SP nor the count of 2 invoices was
  // typed on this screen. N is the status before sending.
  EXPECT_EQ(Sessao.Linhas("select NUMERO, FK_SERIENOTA, UFCARREGAMENTO, UFDESCARREGAMENTO, QUANTIDADENFE, STATUS"
                          " from MDF"),
            (TLinhas{{"1", "40", "SP", "SC", "2", "N"}}));
  // The keys were typed as plain digits but are stored grouped with dots, hence the formatting of
  // the expected values.
  EXPECT_EQ(Sessao.Linhas("select D.CHAVE from DOCUMENTOMDF D join DESCARREGAMENTOMDF M on M.PK ="
                          " D.FK_DESCARREGAMENTOMDF where M.CODIGOMUNICIPIO = 4205407 order by D.CHAVE"),
            (TLinhas{{FormataChaveDFe(ChavesNFe[0], ".")}, {FormataChaveDFe(ChavesNFe[1], ".")}}));

  // Sent from its button: the lot in process at first, authorised once the
  // authority has it (its receipt answers with the key it was sent).
  Autoridade.Responde("POST", CaminhoStatusMDFe, "",
                      EnvelopeMDFe("mdfeStatusServicoMDFResult", "MDFeStatusServico", RetornoStatusMDFe(107)));
  Autoridade.Responde(
      "POST", CaminhoLoteMDFe, "",
      EnvelopeMDFe("mdfeRecepcaoLoteResult", "MDFeRecepcao", RetornoLoteMDFe(103, "Arquivo recebido com sucesso")));
  // This answer stands until the thread below replaces it.
  Autoridade.Responde("POST", CaminhoReciboMDFe, "",
                      EnvelopeMDFe("mdfeRetRecepcaoResult", "MDFeRetRecepcao", RetornoReciboEmProcessamento()));
  std::string ChaveEnviada;
  // The manifest's key is created during transmission, so the authorising answer cannot be
  // prepared beforehand. The thread waits for the lot to arrive, takes the key from it and changes
  // the receipt's answer while the form is still asking. If an ASSERT leaves the test early, the
  // jthread's destructor requests the stop and joins.
  std::jthread Autoriza([&](std::stop_token Fim) {
    while (!Fim.stop_requested()) {
      for (const TRequisicaoRecebida& R : Autoridade.Recebidas())
        if (R.Caminho == CaminhoLoteMDFe) {
          // The text searched for has 8 characters, so the key's 44 digits start at Id + 8.
          const size_t Id = R.Corpo.find("Id=\"MDFe");
          ChaveEnviada = R.Corpo.substr(Id + 8, 44);
          Autoridade.Responde(
              "POST", CaminhoReciboMDFe, "",
              EnvelopeMDFe("mdfeRetRecepcaoResult", "MDFeRetRecepcao", RetornoReciboMDFe(ChaveEnviada, 100)));
          return;
        }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  });
  const std::string Pdf = (Pasta / "damdfe.pdf").string();
  {
    // A new form opened on the saved key, so what is sent comes from the database and not from
    // what the first form still held.
    std::unique_ptr<TTelaGenerica> Tela(Definicao.Fabrica(nullptr));
    ASSERT_TRUE(Tela->Abre(std::stoi(Pk)));
    Tela->Show();
    // Confirmation, wait window and PDF destination are all arranged first, because the single
    // click below runs from the question to the printing.
    Impressao.Roteiro.Responde("Sim");
    DisparaEspera();
    Impressao.ImprimeNoArquivo(Pdf);
    Clica(*Tela, "BtnMDFe");
    // The stop request ends the loop even if no lot ever arrived, which would otherwise block the
    // join. ChaveEnviada is written by the thread, so it is read only after the join.
    Autoriza.request_stop();
    Autoriza.join();
    EXPECT_EQ(Tela->DataSet().FieldByName("Status").AsString(), "T");
    Tela->Close();
  }
  // An empty key means the thread never saw a lot, and the comparisons below would have nothing to
  // compare with.
  ASSERT_EQ(ChaveEnviada.size(), 44u);
  EXPECT_EQ(Sessao.Linhas("select STATUS, CHAVEMDFE, PROTOCOLOMDFE, FORMAEMISSAO from MDF"),
            (TLinhas{{"T", ChaveEnviada, ProtocoloAutorizacao, "1"}}));
  std::string Lote;
  size_t Recibos = 0;
  // If several lots were sent the last one is kept; the comparison adds 1 for a receipt request
  // and 0 for any other.
  for (const TRequisicaoRecebida& R : Autoridade.Recebidas()) {
    if (R.Caminho == CaminhoLoteMDFe) Lote = MensagemDaRequisicao(R);
    Recibos += R.Caminho == CaminhoReciboMDFe;
  }
  // Asked again after the answer "in process".
  EXPECT_GE(Recibos, 2u);
  EXPECT_FALSE(Autoridade.UltimaRecebida().CertificadoCliente.empty());
  // An empty result means the schema found no error. The lot, the manifest inside it and the road
  // section inside that are each checked against their own schema.
  EXPECT_EQ("", ValidaMDFeNoEsquema(Lote, "enviMDFe_v3.00.xsd"));
  const std::string Manifesto = ElementoMDFe(Lote, "MDFe");
  ASSERT_FALSE(Manifesto.empty()) << Lote;
  EXPECT_EQ("", ValidaMDFeNoEsquema(Manifesto, "mdfe_v3.00.xsd"));
  EXPECT_EQ("", ValidaMDFeNoEsquema(ElementoMDFe(Manifesto, "rodo"), "mdfeModalRodoviario_v3.00.xsd"));
  const std::string Texto = TextoDoPdf(Pdf);
  // The printed document shows the keys in groups separated by spaces, so they are formatted that
  // way before the search.
  for (const std::string& Chave : {ChaveEnviada, ChavesNFe[0], ChavesNFe[1]})
    EXPECT_NE(std::string::npos, Texto.find(FormataChaveDFe(Chave, " "))) << Chave << "\n" << Texto;

  // Closed on the closing form at the unloading municipality.
  Autoridade.Responde(
      "POST", CaminhoEventoMDFe, "",
      EnvelopeMDFe("mdfeRecepcaoEventoResult", "MDFeRecepcaoEvento", RetornoEventoMDFe(ChaveEnviada, "110112", 135)));
  {
    std::unique_ptr<TTelaGenerica> Tela(new TTelaGenerica(nullptr, TelaDaClasse("TEncerramentoMDFe")));
    ASSERT_TRUE(Tela->Abre(0));
    Tela->Show();
    // Typing the manifest's number, 1, must bring both its key and its unloading municipality into
    // the dataset, without either being typed.
    Digita(*Tela, Caixa(*Tela, "DbLCBMDFe"), "1");
    EXPECT_EQ(Tela->DataSet().FieldByName("FK_MDF").AsString(), Pk);
    EXPECT_EQ(Tela->DataSet().FieldByName("CodigoMunicipio").AsInteger(), 4205407);
    DisparaEspera();
    Clica(*Tela, "BtnConfirma");
    Tela->Close();
  }
  // The closing moment cannot be known in advance, so the query reports only whether a date is
  // present.
  EXPECT_EQ(Sessao.Linhas("select STATUS, PROTOCOLOENCERRAMENTO, iif(DATAENCERRAMENTO is null, 'sem data', 'com data')"
                          " from MDF"),
            (TLinhas{{"E", "935240000054321", "com data"}}));
  // The closing event is the last request received. Its state must be 42, the first two digits of
  // municipality 4205407, and not the 35 of the issuing company.
  const std::string Evento = MensagemDaRequisicao(Autoridade.UltimaRecebida());
  EXPECT_NE(std::string::npos, Evento.find("<cUF>42</cUF><cMun>4205407</cMun>")) << Evento;
  EXPECT_EQ("", ValidaMDFeNoEsquema(Evento, "eventoMDFe_v3.00.xsd"));
  EXPECT_EQ("", ValidaMDFeNoEsquema(ElementoMDFe(Evento, "evEncMDFe"), "evEncMDFe_v3.00.xsd"));
}
