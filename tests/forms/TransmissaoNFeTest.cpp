// The emission decision before an NF-e is sent, the service status and the
// contingency period, on the operations form over the real module: the NF-e
// component talks over HTTPS (test CA, client certificate) to one fake
// authority for the state and another for SVC-AN, and the questions are
// answered in advance.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Lib/core/ArquivoIniCliente.h"
#include "fiscal/core/DFeUtil.h"
#include "forms/fiscal/RotinasOperacoesDFe.h"
#include "platform/crypto/Segredos.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/SemJanela.h"
#include "tests/comum/CertificadosTeste.h"
#include "tests/fiscal/core/EsquemaXml.h"
#include "tests/fiscal/nfe/RespostasSefaz.h"
#include "tests/forms/SessaoTelas.h"

namespace {

namespace fs = std::filesystem;

// The answers of a fake status service in turn; none: nothing listens there.
using TStatusEmTurno = std::vector<int>;

class TransmissaoNFe : public ::testing::Test {
protected:
  void SetUp() override {
    Pasta = fs::temp_directory_path() / ("kv_transmissao_nfe_" + std::to_string(::getpid()));
    fs::create_directories(Pasta / "esquemas");
    fs::create_directory_symlink(KV_ESQUEMAS_NFE, Pasta / "esquemas" / "NF-e");
    const TChaveSegredos Chave = TChaveSegredos::Abre(ArquivoChaveSegredos());
    Sessao.Executa({"update EMPRESAS set FK_ESTADOS = 35 where PK = 1",
                    "update or insert into CONFIGURACAOCOMUM (PK, DIRETORIOSCHEMAS) values (1, '" +
                        (Pasta / "esquemas").string() + "') matching (PK)",
                    "update or insert into CONFIGURACAOFATURAMENTO (PK, FK_EMPRESAS, DIRETORIONFEARQUIVOSXML,"
                    " AMBIENTEPRODUCAONFE, SENHACERTIFICADODIGITAL) values (1, 1, '" +
                        (Pasta / "xml").string() + "', 'N', '" + GravaSegredo(TCertificadosTeste::Senha, Chave) +
                        "') matching (FK_EMPRESAS)"});
    GravaIniCliente("Client", "ArqCertDigital", CertificadosTeste().ClientePfx().string());
    GravaIniCliente("Client", "ArquivoCA", CertificadosTeste().CA().string());
  }
  void TearDown() override {
    fs::remove(ArquivoServicos());
    fs::remove_all(Pasta);
  }

  // The services table the NF-e component reads beside the program.
  static fs::path ArquivoServicos() { return TVEZuNFe().Configuracoes().Arquivos().IniServicos(); }

  void Contingencia(int FormularioSeguranca, const char* FederalScan, const char* EmitirFormularioSeguranca) {
    Sessao.Executa({"update CONFIGURACAOFATURAMENTO set FORMULARIOSEGURANCANFE = " +
                    std::to_string(FormularioSeguranca) + ", CONTINGENCIAFEDERALSCAN = '" + FederalScan +
                    "', EMITIRNFEFORMULARIOSEGURANCA = '" + EmitirFormularioSeguranca + "' where FK_EMPRESAS = 1"});
  }

  // The services table at a fake state authority and a fake SVC-AN answering in turn.
  void Autoridades(const TStatusEmTurno& NoEstado, const TStatusEmTurno& NoSvcAn) {
    Estado = Autoridade(NoEstado, 35);
    SvcAn = Autoridade(NoSvcAn, 91);
    std::ofstream(ArquivoServicos()) << TabelaServicosNFe(Url(Estado), Url(SvcAn));
  }

  std::vector<TRequisicaoRecebida> Recebidas() const {
    std::vector<TRequisicaoRecebida> Todas;
    for (const TServicoFalso* S : {Estado.get(), SvcAn.get()})
      if (S)
        for (const TRequisicaoRecebida& R : S->Recebidas()) Todas.push_back(R);
    return Todas;
  }

  TSessaoTelas Sessao;
  fs::path Pasta;
  std::unique_ptr<TServicoFalso> Estado, SvcAn;

private:
  static std::unique_ptr<TServicoFalso> Autoridade(const TStatusEmTurno& Status, int cUF) {
    const TCertificadosTeste& T = CertificadosTeste();
    auto Servico = std::make_unique<TServicoFalso>(
        TServicoFalso::TTls{T.ServidorCertificado().string(), T.ServidorChave().string(), T.CA().string()});
    for (int cStat : Status)
      Servico->Responde("POST", CaminhoStatus, "", {200, Envelope("nfeResultMsg", RetornoStatus(cStat, "4.00", cUF))});
    if (Status.empty()) {
      FechadoEm = Servico->Url("");
      Servico.reset();
    }
    return Servico;
  }
  static std::string Url(const std::unique_ptr<TServicoFalso>& Servico) {
    return Servico ? Servico->Url("") : FechadoEm;
  }
  static inline std::string FechadoEm;
};

std::vector<std::string> Captions(const TPedidoMensagem& Pedido) {
  std::vector<std::string> R;
  for (const TBotaoMensagem& B : Pedido.Botoes) R.push_back(B.Caption);
  return R;
}

struct TCasoDecisao {
  const char* Caso;
  TStatusEmTurno NoEstado, NoSvcAn;
  int FormularioSeguranca;
  const char* FederalScan;
  const char* EmitirFormularioSeguranca;
  TdfTipoEmissao Dada;
  std::vector<std::string> Respostas;
  TAcaoEmissaoNFe Acao;
  TdfTipoEmissao Decidida;
  const char* EmitirGravado;
  std::vector<std::string> Textos;
  std::vector<std::string> BotoesDaFalha;  // of the communication failure's box, when shown
};

}  // namespace

TEST_F(TransmissaoNFe, DecideAFormaDeEmissao) {
  const std::vector<std::string> SemFS{BotaoRetentar, BotaoCancela};
  const std::vector<std::string> ComFS{BotaoRetentar, BotaoCancela, BotaoEmitirFS};
  const TCasoDecisao Casos[] = {
      {"estadual em operação", {107}, {108}, 1, "S", "N", teNormal, {}, TAcaoEmissaoNFe::Envia, teNormal, "N", {}, {}},
      {"SCAN com o estadual de volta, Sim",
       {107},
       {108},
       1,
       "S",
       "N",
       teSCAN,
       {"Sim"},
       TAcaoEmissaoNFe::Envia,
       teNormal,
       "N",
       {PerguntaRetornoServidorEstadual(teSCAN)},
       {}},
      {"SCAN com o estadual de volta, Não, sem federal",
       {107},
       {108},
       1,
       "S",
       "N",
       teSCAN,
       {"Não", "Cancela"},
       TAcaoEmissaoNFe::Cancela,
       teSCAN,
       "N",
       {PerguntaRetornoServidorEstadual(teSCAN), MsgFalhaComunicacaoNFe},
       SemFS},
      {"FS com o estadual de volta, Sim",
       {107},
       {108},
       2,
       "S",
       "N",
       teContingencia,
       {"Sim"},
       TAcaoEmissaoNFe::Envia,
       teNormal,
       "N",
       {PerguntaRetornoServidorEstadual(teContingencia)},
       {}},
      {"estadual de volta no formulário de segurança",
       {107},
       {108},
       3,
       "S",
       "S",
       teNormal,
       {},
       TAcaoEmissaoNFe::Envia,
       teNormal,
       "N",
       {AvisoTrocaFormularioSeguranca(true)},
       {}},
      {"estadual parado e SVC-AN em operação, Sim",
       {108},
       {107},
       1,
       "S",
       "N",
       teNormal,
       {"Sim"},
       TAcaoEmissaoNFe::Envia,
       teSVCAN,
       "N",
       {PerguntaContingenciaFederal(true)},
       {}},
      {"SVC-AN de volta no formulário de segurança",
       {108},
       {107},
       2,
       "S",
       "S",
       teContingencia,
       {"Sim"},
       TAcaoEmissaoNFe::Envia,
       teSVCAN,
       "N",
       {PerguntaContingenciaFederal(true), AvisoTrocaFormularioSeguranca(false)},
       {}},
      {"estadual parado e DPEC em operação, Sim",
       {108, 107},
       {108},
       1,
       "N",
       "N",
       teNormal,
       {"Sim"},
       TAcaoEmissaoNFe::Envia,
       teDPEC,
       "N",
       {PerguntaContingenciaFederal(false)},
       {}},
      {"nada responde, sem formulário",
       {},
       {},
       1,
       "S",
       "N",
       teNormal,
       {"Cancela"},
       TAcaoEmissaoNFe::Cancela,
       teNormal,
       "N",
       {MsgFalhaComunicacaoNFe},
       SemFS},
      {"nada em operação, Emitir FS-DA",
       {108},
       {108},
       3,
       "S",
       "N",
       teNormal,
       {"Emitir FS"},
       TAcaoEmissaoNFe::FormularioSeguranca,
       teFSDA,
       "S",
       {MsgFalhaComunicacaoNFe},
       ComFS},
      {"nada responde, Emitir FS",
       {},
       {},
       2,
       "S",
       "N",
       teNormal,
       {"Emitir FS"},
       TAcaoEmissaoNFe::FormularioSeguranca,
       teContingencia,
       "S",
       {MsgFalhaComunicacaoNFe},
       ComFS},
      {"nada responde, já no formulário FS-DA",
       {},
       {},
       3,
       "S",
       "S",
       teNormal,
       {},
       TAcaoEmissaoNFe::FormularioSeguranca,
       teFSDA,
       "S",
       {},
       {}},
      {"nada responde, no formulário sem tipo",
       {},
       {},
       1,
       "S",
       "S",
       teNormal,
       {},
       TAcaoEmissaoNFe::SemFormularioSeguranca,
       teNormal,
       "S",
       {},
       {}},
      {"nada responde, a caixa fechada",
       {},
       {},
       3,
       "S",
       "N",
       teNormal,
       {},
       TAcaoEmissaoNFe::Cancela,
       teNormal,
       "N",
       {MsgFalhaComunicacaoNFe},
       ComFS},
      {"Retentar com o estadual de volta",
       {108, 107},
       {108},
       1,
       "S",
       "N",
       teNormal,
       {"Retentar"},
       TAcaoEmissaoNFe::Envia,
       teNormal,
       "N",
       {MsgFalhaComunicacaoNFe},
       SemFS},
  };
  for (const TCasoDecisao& C : Casos) {
    SCOPED_TRACE(C.Caso);
    Contingencia(C.FormularioSeguranca, C.FederalScan, C.EmitirFormularioSeguranca);
    Autoridades(C.NoEstado, C.NoSvcAn);
    TRoteiroInteracao Roteiro;
    for (const std::string& R : C.Respostas) Roteiro.Responde(R);
    if (C.Respostas.empty() && !C.BotoesDaFalha.empty()) Roteiro.Responde(TRespostaMensagem::Fechar);
    TForm Dono(nullptr);
    TOperacoesDFe Form(&Dono);
    Form.cdsEmpresa.Reabre();
    TAcaoEmissaoNFe Acao = TAcaoEmissaoNFe::Retentar;
    TdfTipoEmissao Forma = C.Dada;
    Form.DefineFormaEmissao(Acao, Forma);
    EXPECT_EQ(Acao, C.Acao);
    EXPECT_EQ(Forma, C.Decidida);
    EXPECT_EQ(Roteiro.Textos(), C.Textos);
    EXPECT_EQ(Roteiro.RespostasPendentes(), 0u);
    if (!C.BotoesDaFalha.empty()) {
      ASSERT_FALSE(Roteiro.Mostradas().empty());
      const TPedidoMensagem& Falha = Roteiro.Mostradas()[C.Respostas.size() > 1 ? 1 : 0];
      EXPECT_EQ(Captions(Falha), C.BotoesDaFalha);
      EXPECT_EQ(Falha.Titulo, "Atenção");
    }
    EXPECT_EQ(Sessao.Valor("select EMITIRNFEFORMULARIOSEGURANCA from CONFIGURACAOFATURAMENTO where FK_EMPRESAS = 1"),
              C.EmitirGravado);
    for (const TRequisicaoRecebida& R : Recebidas()) {
      EXPECT_EQ(R.CertificadoCliente, "EMPRESA DE TESTE LTDA:" + std::string(TCertificadosTeste::Cnpj));
      EXPECT_EQ(ValidaContraEsquema(ConteudoSemCaixa(R.Corpo, "nfeDadosMsg").value_or(""), "consStatServ_v4.00.xsd"),
                "");
    }
  }
}

// The entry routine: the report of the emission form's server, shown only
// when asked for.
TEST_F(TransmissaoNFe, StatusDoServicoPelaRotina) {
  Autoridades({107}, {108});
  const struct {
    TdfTipoEmissao Forma;
    bool MostraLog;
    bool EmOperacao;
    const char* Servidor;
  } Casos[] = {
      {teNormal, true, true, "Estadual"}, {teFSDA, true, true, ""}, {teSVCAN, false, false, "Contingência SVCAN"}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Servidor);
    TDriverSemJanela Janelas;
    std::string Log;
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      Log = dynamic_cast<TOperacoesDFe&>(F).mmDFe->Text();
      TDriverSemJanela::Pressiona(Teclas::VK_ESCAPE);
    });
    TForm Dono(nullptr);
    EXPECT_EQ(ConsultaStatusServicoNFe(&Dono, C.Forma, C.MostraLog), C.EmOperacao);
    if (!C.MostraLog) {
      EXPECT_TRUE(Janelas.Mostrados().empty());
      continue;
    }
    ASSERT_EQ(Janelas.Mostrados().size(), 1u);
    EXPECT_EQ(Janelas.Mostrados()[0].Caption, "Operações DF-e - Status Serviço da NF-e.");
    EXPECT_EQ(Log,
              "Ambiente.........: Homologação\r"
              "Versão Aplicativo: SP_NFE_PL009_V4\r"
              "Servidor.........: " +
                  std::string(C.Servidor) +
                  "\r"
                  "Status...........: 107 - Serviço em Operação\r"
                  "Recebimento......: 03/06/2024 10:15:42\r"
                  "Observação.......: Sem observações");
  }
}

// The justification asked until it has 15 characters, cancelling asking
// again; with a period open nothing is asked and no second one is made.
TEST_F(TransmissaoNFe, EntradaEmContingenciaComJustificativa) {
  const TDateTime Entrada = EncodeDate(2024, 6, 3);
  const TDateTime Hora = EncodeTime(10, 15, 0, 0);
  {
    TRoteiroInteracao Roteiro;
    Roteiro.RespondeTexto("Servidor forá.");  // 14 characters
    Roteiro.CancelaTexto();
    Roteiro.RespondeTexto("Servidor forá..");
    TForm Dono(nullptr);
    TOperacoesDFe Form(&Dono);
    Form.cdsContingenciaNFe.Reabre();
    Form.RegistraEntradaContingencia(Entrada, Hora);
    ASSERT_TRUE(Form.cdsContingenciaNFe.GravaComTransacao());
    EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{MsgJustificativaContingenciaCurta});
    ASSERT_EQ(Roteiro.PerguntasTexto().size(), 3u);
    EXPECT_EQ(Roteiro.PerguntasTexto()[0].Titulo, "Contingência");
    EXPECT_EQ(Roteiro.PerguntasTexto()[0].Rotulo, "Justificativa");
    EXPECT_EQ(Roteiro.PerguntasTexto()[0].TextoInicial, "Servidor da SEFAZ fora de operação.");
  }
  {
    TRoteiroInteracao Roteiro;
    TForm Dono(nullptr);
    TOperacoesDFe Form(&Dono);
    Form.cdsContingenciaNFe.Reabre();
    Form.RegistraEntradaContingencia(Entrada + 1, Hora);
    ASSERT_TRUE(Form.cdsContingenciaNFe.GravaComTransacao());
    EXPECT_TRUE(Roteiro.PerguntasTexto().empty());
  }
  EXPECT_EQ(Sessao.Valor("select count(*) from CONTINGENCIANFE where DATASAIDA is null"), "1");
  EXPECT_EQ(Sessao.Valor("select JUSTIFICATIVA || ' ' || DATAENTRADA || ' ' || HORAENTRADA from CONTINGENCIANFE"),
            "Servidor forá.. 2024-06-03 10:15:00.0000");
}
