// The purge form over the server in this process: the purge password
// verified by the server, the question, the steps in order with their
// labels, and the stop at a failing step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Lib/core/forms/LibSenhaFixa.h"
#include "forms/cadastros/LimpaMovimentoAntigoBase.h"
#include "platform/base/DataHora.h"
#include "platform/interacao/Interacao.h"
#include "platform/os/Programa.h"
#include "platform/ui/Cores.h"
#include "platform/ui/SemJanela.h"
#include "server/core/ConfiguracaoServidor.h"
#include "server/core/SenhaUsuario.h"
#include "server/core/SessaoServidor.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using Driver = TDriverSemJanela;

// In the order the steps run, so an index here is also the index of the step's label in LbEtapas.
// The tests build the expected captions from these by putting "Concluído " or "Falhou " in front.
const char* const Etapas[] = {"Movimento Financeiro", "Movimento de Estoque", "Nota Fiscal de Saída",
                              "Nota Fiscal de Entrada", "Pedidos de Venda", "Pedidos de Compra",
                              "Orçamentos", "Cotações", "Requisições"};

class LimpaMovimento : public ::testing::Test {
protected:
  // The body runs after the members are built, so the hash is written while the session is already
  // up. The tests rely on the server seeing a password set or removed at that point.
  LimpaMovimento() {
    GravaHashSenhaFixa(Ini(), HashSenhaUsuario("Limpa2024", 1000));
    // Company 1's sales order and invoice before the limit, and a cheque
    // control returned then; company 2's sales order.
    Sessao.Executa({
        "insert into EMPRESAS (PK, CODIGO, NOME) values (2, 2, 'Filial')",
        "insert into PEDIDOVENDA (PK, FK_EMPRESAS, DATAEMISSAO) values (1, 1, '2024-01-10')",
        "insert into PEDIDOVENDA (PK, FK_EMPRESAS, DATAEMISSAO) values (2, 2, '2024-01-10')",
        "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, DATAEMISSAO) values (1, 1, '2024-01-10')",
        "insert into CONTROLECHEQUE (PK, FK_EMPRESAS) values (1, 1)",
        "insert into HISTORICOCHEQUE (PK, FK_CONTROLECHEQUE, FK_STATUSCHEQUE, DATAOCORRENCIA)"
        " values (1, 1, 4, '2024-01-10')",
    });
  }
  // The ini file outlives the fixture, so the password is taken out again and does not reach the
  // next test.
  ~LimpaMovimento() override { GravaHashSenhaFixa(Ini(), ""); }
  static std::string Ini() { return PastaDoPrograma() + PegaArquivoIniServidor(); }

  // The form with the limit date typed, "&Confirma" pressed and the password
  // dialog answered with each text in turn (then "C&ancela" when all failed).
  void Confirma(TLimpaMovimentoAntigoBase& Form, std::vector<std::string> Senhas) {
    // Registered before "&Confirma" is pressed, because the dialog opens and is answered inside
    // that click. If another kind of window opened instead, the cast to a reference would throw.
    Janelas.QuandoAbrir([Senhas](TCustomForm& Dialogo) {
      auto& Senha = dynamic_cast<TLibSenhaFixa&>(Dialogo);
      for (const std::string& S : Senhas) {
        Senha.EDSenha->SetText(S);
        Senha.BtnConfirma->Click();
        // An accepted password sets the modal result and ends the step. A wrong one leaves mrNone,
        // so the next text is tried in the same dialog: with "outra" and "limpa2024" the second
        // pass returns here, with "outra" alone the loop runs out and cancels.
        if (Senha.ModalResult() != mrNone) return;
      }
      Senha.BtnCancela->Click();
    });
    Form.EDDataLimite->AtribuiValorData(EncodeDate(2024, 6, 30));
    Form.BtnConfirma->Click();
  }
  std::vector<std::string> Rotulos(const TLimpaMovimentoAntigoBase& Form) const {
    std::vector<std::string> R;
    for (const TLabel* L : Form.LbEtapas) R.push_back(L->Caption());
    return R;
  }
  // Orders, invoices and cheque controls left, as "2/1/1" from the constructor's rows. A full
  // purge of company 1 gives "1/0/0", where the 1 is the order of company 2.
  std::string Restantes() {
    return Sessao.Valor("select (select count(*) from PEDIDOVENDA) || '/' || (select count(*) from NOTAFISCALSAIDA)"
                        " || '/' || (select count(*) from CONTROLECHEQUE) from KVDUAL");
  }

  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

// No case touches CkLimpaControles, yet the last one expects the cheque control gone, so the form
// has to start with that box marked. The cases share one database, which is why the one that
// purges comes last.
TEST_F(LimpaMovimento, SenhaConferidaPeloServidorSemCaixa) {
  const struct {
    const char* Caso;
    std::vector<std::string> Senhas;
    const char* Resposta;  // to the question; null: not asked
    const char* Restantes;
    std::vector<std::string> Mensagens;
  } Casos[] = {
      {"errada e cancelada", {"outra"}, nullptr, "2/1/1", {"Senha inválida."}},
      {"Não à pergunta", {"Limpa2024"}, "Não", "2/1/1", {}},
      // Last: it purges.
      {"errada e depois em minúsculas", {"outra", "limpa2024"}, "Sim", "1/0/0", {"Senha inválida."}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    TLimpaMovimentoAntigoBase Form(nullptr);
    Form.Show();
    // Answers are queued in the order the messages come: an Enter for each expected "Senha
    // inválida.", then the answer to the question. The last case queues Enter and "Sim".
    if (C.Resposta) {
      for (size_t I = 0; I < C.Mensagens.size(); ++I) Roteiro.Responde(TRespostaMensagem::Enter);
      Roteiro.Responde(C.Resposta);
    }
    // The script keeps the texts of earlier cases, so only those after this point belong to the
    // current one.
    const size_t Antes = Roteiro.Textos().size();
    Confirma(Form, C.Senhas);
    std::vector<std::string> Mensagens = Roteiro.Textos();
    Mensagens.erase(Mensagens.begin(), Mensagens.begin() + static_cast<long>(Antes));
    if (C.Resposta) {
      // The question must be the last message. It is compared and removed, which leaves just the
      // password messages for the comparison below.
      ASSERT_FALSE(Mensagens.empty());
      EXPECT_EQ(Mensagens.back(), "Deseja realmente limpar o movimento da Base de Dados ?\r\n\r\nEmpresa: 0001 - "
                                  "Empresa Principal\r\nAté........: 30/06/2024");
      Mensagens.pop_back();
    }
    EXPECT_EQ(Mensagens, C.Mensagens);
    EXPECT_EQ(Restantes(), C.Restantes);
    std::vector<std::string> Esperados(std::begin(Etapas), std::end(Etapas));
    // The conversion to std::string compares the text; two const char pointers would compare
    // addresses. Only the case that purges has its labels changed.
    if (C.Restantes == std::string("1/0/0"))
      for (std::string& E : Esperados) E = "Concluído " + E;
    EXPECT_EQ(Rotulos(Form), Esperados);
  }
}

TEST_F(LimpaMovimento, ControlesSoComACaixaMarcada) {
  // The order matters, since both passes work on the same rows. Unmarked, the first leaves the
  // cheque control (1/0/1) and the second then removes it; the other way round, the unmarked pass
  // would find it already gone.
  for (const bool Marcada : {false, true}) {
    SCOPED_TRACE(Marcada);
    TLimpaMovimentoAntigoBase Form(nullptr);
    Form.Show();
    Form.CkLimpaControles->SetChecked(Marcada);
    Roteiro.Responde("Sim");
    Confirma(Form, {"Limpa2024"});
    EXPECT_EQ(Restantes(), Marcada ? "1/0/0" : "1/0/1");
  }
}

TEST_F(LimpaMovimento, FalhaNaQuartaEtapaParaAsSeguintes) {
  // Replaces the procedure of the fourth step, index 3, with one that only raises an exception.
  // The steps before it keep their real procedures.
  Sessao.Executa({"create or alter procedure PROC_LIMPANOTAENTRADA (DATALIMITE date, IFK_EMPRESAS integer) as "
                  "begin exception E_PROCEDIMENTOPENDENTE; end"});
  TLimpaMovimentoAntigoBase Form(nullptr);
  Form.Show();
  Roteiro.Responde("Sim");
  Confirma(Form, {"Limpa2024"});
  std::vector<std::string> Esperados;
  for (size_t I = 0; I < std::size(Etapas); ++I)
    Esperados.push_back(I < 3 ? std::string("Concluído ") + Etapas[I] : I == 3 ? std::string("Falhou ") + Etapas[I]
                                                                                  : Etapas[I]);
  EXPECT_EQ(Rotulos(Form), Esperados);
  // The failing step and its neighbours on both sides: red at the failure, green for a step done,
  // black for one not reached.
  EXPECT_EQ(Form.LbEtapas[3]->Font()->Color(), clRed);
  EXPECT_EQ(Form.LbEtapas[2]->Font()->Color(), clGreen);
  EXPECT_EQ(Form.LbEtapas[4]->Font()->Color(), clBlack);
  EXPECT_NE(Roteiro.Textos().back().find("Procedimento ainda não disponível"), std::string::npos)
      << Roteiro.Textos().back();
  // Steps 1 to 3 done (the invoice and the cheque control went), 5 not run.
  EXPECT_EQ(Restantes(), "2/0/0");
}

TEST_F(LimpaMovimento, ServidorRecusaEtapaSemSenhaConferida) {
  // Uses the form's own dataset to call the server directly, passing by the password dialog, so
  // the refusal has to come from the server.
  TLimpaMovimentoAntigoBase Form(nullptr);
  TKvClientDataSet& D = Form.cdsLimpaMovimento;
  D.ProviderName = "dspLimpaPedidoVenda";
  // Brings the provider's parameters, so it needs ProviderName set before it and must come before
  // the two ParamByName calls.
  D.FetchParams();
  D.Params.ParamByName("DATALIMITE").Value = TValor::Data(EncodeDate(2024, 6, 30));
  D.Params.ParamByName("IFK_EMPRESAS").Value = TValor::Inteiro32(1);
  try {
    D.Execute();
    ADD_FAILURE() << "executada sem a senha";
  } catch (const std::exception& E) {
    EXPECT_EQ(std::string(E.what()), MensagemSenhaFixaNaoConferida);
  }
  // A wrong password is answered with false and not with an exception, and the step stays refused
  // after it.
  EXPECT_FALSE(D.DataRequest(TValor::Texto("errada")).ComoBooleano());
  EXPECT_THROW(D.Execute(), std::exception);
  // Without a password set on the server, the purge is refused with the reason.
  GravaHashSenhaFixa(Ini(), "");
  // Now even the right password raises an exception, with a message different from that of an
  // unverified one.
  try {
    D.DataRequest(TValor::Texto("Limpa2024"));
    ADD_FAILURE() << "conferida sem senha configurada";
  } catch (const std::exception& E) {
    EXPECT_EQ(std::string(E.what()), MensagemSenhaFixaAusente);
  }
  EXPECT_EQ(Restantes(), "2/1/1");
}

}  // namespace
