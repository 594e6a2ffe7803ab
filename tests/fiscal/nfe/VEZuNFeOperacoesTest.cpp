/*
 * Drives the component's operations (correction letters, event batches, situation queries and
 * document distribution) against a fake SEFAZ over HTTP, then inspects both the requests the fake
 * received and the state left in the component. The fixture redirects the service addresses to the
 * fake through servicos.ini and installs a log handler whose answer, Tratado, decides how a
 * failure ends. With false the operation throws; with true it returns false. Answers must be
 * registered with Responde before the operation runs, and tests that expect a refusal check that
 * no request went out.
 */
#include "fiscal/nfe/VEZuNFe.h"

#include <gtest/gtest.h>

#include "fiscal/core/Auxiliar.h"
#include "fiscal/core/DFeUtil.h"
#include "fiscal/nfe/NFeWebServices.h"
#include "fiscal/nfe/NotasFiscais.h"
#include "tests/fiscal/core/EsquemaXml.h"
#include "tests/fiscal/nfe/SefazFalsa.h"

namespace {

// A well-formed key that belongs to none of the notes the tests load, so it can stand for a note
// the component does not know.
const std::string Chave =
    MontaChaveAcesso(35, "11444777000161", 1, EncodeDate(2024, 6, 4), 1, 1, 12345678, 55);
const char* const CaminhoDistribuicao = "/ws/NFeDistribuicaoDFe";

class VEZuNFeOperacoes : public NFeWebServices {
protected:
  void SetUp() override {
    // The base setup comes first because the address and the folder used below, Sefaz and FPasta,
    // come from it.
    NFeWebServices::SetUp();
    const std::string Base = Sefaz->Url("");
    // Query and event addresses go under the SP section and distribution under the AN one, since
    // the component looks distribution up as a national service whatever the state.
    GravaArquivo(FPasta / "servicos.ini",
                 "[NFe_SP_H]\nNfeConsultaProtocolo_4.00=" + Base + CaminhoConsulta +
                     "\nRecepcaoEvento_4.00=" + Base + CaminhoEvento +
                     "\n[NFe_AN_H]\nNFeDistribuicaoDFe_1.01=" + Base + CaminhoDistribuicao +
                     "\n");
    NFe->OnGerarLog = [this](const std::string& Linha, bool& Marca) {
      // Lines are kept even when the handler answers true, so a test can check the log of a
      // handled failure too.
      Log.push_back(Linha);
      Marca = Tratado;
    };
  }

  // The event batch's request as the fake received it.
  std::string PedidoDeEventos() const {
    // Reads the latest event request and takes the content of nfeDadosMsg. The result is an empty
    // string when there was no request or the element is not found, which makes the searches that
    // follow fail instead of crashing.
    const std::vector<TRequisicaoRecebida> Pedidos = Recebidas(CaminhoEvento);
    return Pedidos.empty() ? std::string()
                           : ConteudoSemCaixa(Pedidos.back().Corpo, "nfeDadosMsg").value_or("");
  }

  static size_t Conta(const std::string& Texto, const std::string& Parte) {
    size_t Vezes = 0;
    for (size_t P = Texto.find(Parte); P != std::string::npos; P = Texto.find(Parte, P + 1))
      ++Vezes;
    return Vezes;
  }

  bool Tratado = false;  // what the log handler answers
};

// The answer is that of an authorised note, status 100, with nProt inside its protocol. That is
// where a cancellation event sent without a protocol number has to get it from.
std::string Cancelamento(const std::string& ChaveNota, const std::string& nProt) {
  return "<retConsSitNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\">" +
         Cabecalho + "<cStat>100</cStat><xMotivo>Autorizado o uso da NF-e</xMotivo><cUF>35</cUF>" +
         Recebimento + "<chNFe>" + ChaveNota + "</chNFe>" +
         Protocolo(ChaveNota, 100, "", nProt) + "</retConsSitNFe>";
}

}  // namespace

TEST_F(VEZuNFeOperacoes, CartasDeCorrecaoAteVinte) {
  TEventoNFe& Cartas = NFe->LoteCartaCorrecao().Eventos();
  // One letter more than the limit of 20, so the whole batch is refused and the fake receives
  // nothing.
  for (int S = 1; S <= 21; ++S) NovaCarta(Cartas, Chave, S);
  EXPECT_EQ(Falha([&] { NFe->EnviaCartaCorrecao(1); }),
            "ERRO: Conjunto de Eventos transmitidos (máximo de 20) excedido. Quantidade atual: 21");
  EXPECT_TRUE(Sefaz->Recebidas().empty());

  // Without emptying the batch the 20 new letters would join the 21 old ones and be refused again.
  Cartas.Evento.Limpa();
  std::string Respostas;
  for (int S = 1; S <= 20; ++S) {
    TInfEvento& Carta = NovaCarta(Cartas, Chave, S);
    Respostas += RespostaEvento(Chave, S, 135);
    // Only the first letter is spoiled below; the other 19 stay as NovaCarta built them.
    if (S > 1) continue;
    // A source that says cancellation, without conditions of use.
    Carta.tpEvento = evCancelamento;
    Carta.detEvento.xCondUso.clear();
  }
  Sefaz->Responde("POST", CaminhoEvento, "",
                  {200, Envelope("nfeResultMsg", RetornoEventos(Respostas))});
  EXPECT_TRUE(NFe->EnviaCartaCorrecao(42));

  ASSERT_EQ(Sefaz->Recebidas().size(), 1u);
  const std::string Pedido = PedidoDeEventos();
  EXPECT_EQ(ValidaContraEsquema(Pedido, "envEvento_v1.00.xsd"), "");
  EXPECT_NE(Pedido.find("<idLote>42</idLote>"), std::string::npos);
  // A count of 20 and not 19 shows that the letter marked as a cancellation was sent as a
  // correction letter again.
  EXPECT_EQ(Conta(Pedido, "<tpEvento>110110</tpEvento>"), 20u);
  // The legal text is taken from a fresh detail, so the count of 20 also proves that the cleared
  // conditions were filled in before sending.
  TDetEvento Legal;
  Legal.AtribuiCondicaoUsoNFe("");
  EXPECT_EQ(Conta(Pedido, "<xCondUso>" + Legal.xCondUso + "</xCondUso>"), 20u);
  // The letters were added through LoteCartaCorrecao, but the corrected type and the answer's
  // status are read from LoteEventos.
  const TInfEventoCollectionItem& Primeiro = NFe->LoteEventos().Evento.PegaItemNFe(0);
  EXPECT_EQ(Primeiro.infEvento.tpEvento, evCCe);
  EXPECT_EQ(Primeiro.RetInfEvento.cStat, 135);
}

TEST_F(VEZuNFeOperacoes, RecusasAntesDeEnviar) {
  const struct {
    const char* Caso;
    int Eventos;       // correction letters for Chave in the batch
    bool Carregada;    // a note of another key is loaded
    std::function<bool(TVEZuNFe&)> Operacao;
    std::string Erro;
  } Casos[] = {
      {"lote vazio", 0, true, [](TVEZuNFe& C) { return C.EnviaEventoNFe(1); },
       "ERRO: Nenhum Evento adicionado ao Lote"},
      {"vinte e um eventos", 21, true, [](TVEZuNFe& C) { return C.EnviaEventoNFe(1); },
       "ERRO: Conjunto de Eventos transmitidos (máximo de 20) excedido. Quantidade atual: 21"},
      {"chave não carregada", 1, true, [](TVEZuNFe& C) { return C.EnviaEventoNFe(1); },
       "Não existe NFe com a chave [" + Chave + "] carregada"},
      {"consulta sem nota nem chave", 0, false,
       [](TVEZuNFe& C) { return C.ConsultaSituacao(""); },
       "ERRO: Nenhuma Nota Fiscal Eletrônica ou Chave Informada!"},
  };
  // Each refusal runs twice, first with a handler that leaves the error alone, then with one that
  // claims it.
  for (const bool ComTratamento : {false, true}) {
    for (const auto& C : Casos) {
      SCOPED_TRACE(std::string(C.Caso) + (ComTratamento ? " tratado" : ""));
      // Notes and events from the previous case must go: the query without note or key is refused
      // only when nothing is loaded.
      NFe->Notas().Limpa();
      if (C.Carregada) NovaNota(1);
      NFe->LoteEventos().Evento.Limpa();
      for (int S = 1; S <= C.Eventos; ++S) NovaCarta(NFe->LoteEventos(), Chave, S);
      Tratado = ComTratamento;
      Log.clear();
      // Starts true because a throw leaves it untouched. An unhandled failure therefore ends with
      // true here, and a handled one with the false that the operation returns.
      bool Resposta = true;
      EXPECT_EQ(Falha([&] { Resposta = C.Operacao(*NFe); }), ComTratamento ? "" : C.Erro);
      // The log puts its own prefix before the message, even one that already has it: an empty
      // batch is logged as "ERRO: ERRO: Nenhum Evento adicionado ao Lote".
      EXPECT_EQ(Log, std::vector<std::string>{"ERRO: " + C.Erro});
      EXPECT_EQ(Resposta, !ComTratamento);
    }
  }
  EXPECT_TRUE(Sefaz->Recebidas().empty());
}

TEST_F(VEZuNFeOperacoes, EventoCompletadoPelaPrimeiraNota) {
  NotaFiscal& Primeira = NovaNota(1);
  NotaFiscal& Segunda = NovaNota(2);
  // A different issuer on the second note makes it visible if the event were completed from the
  // wrong note.
  Segunda.NFe.emit.CNPJCPF = "11222333000181";
  // An empty key and sequence 0 are the gaps to be completed: the key and CNPJ come from the first
  // note and the sequence becomes 1.
  NovaCarta(NFe->LoteEventos(), "", 0);
  Sefaz->Responde("POST", CaminhoEvento, "",
                  {200, Envelope("nfeResultMsg",
                                 RetornoEventos(RespostaEvento(Primeira.PegaNumId(), 1, 135)))});
  EXPECT_TRUE(NFe->EnviaEventoNFe(7));
  const TInfEvento& Evento = NFe->LoteEventos().Evento.PegaItemNFe(0).infEvento;
  EXPECT_EQ(Evento.chNFe, Primeira.PegaNumId());
  EXPECT_EQ(Evento.CNPJ, Primeira.NFe.emit.CNPJCPF);
  EXPECT_EQ(Evento.nSeqEvento, 1);
  const std::string Pedido = PedidoDeEventos();
  EXPECT_NE(Pedido.find("<CNPJ>" + Primeira.NFe.emit.CNPJCPF + "</CNPJ><chNFe>" +
                        Primeira.PegaNumId() + "</chNFe>"),
            std::string::npos)
      << Pedido;
  EXPECT_EQ(ValidaContraEsquema(Pedido, "envEvento_v1.00.xsd"), "");
}

TEST_F(VEZuNFeOperacoes, CancelamentoSemProtocoloConsultaAntes) {
  NotaFiscal& Nota = NovaNota(1);
  const std::string ChaveNota = Nota.PegaNumId();
  Sefaz->Responde("POST", CaminhoConsulta, "",
                  {200, Envelope("nfeResultMsg", Cancelamento(ChaveNota, "135240000000077"))});
  Sefaz->Responde("POST", CaminhoEvento, "",
                  {200, Envelope("nfeResultMsg",
                                 RetornoEventos(RespostaEvento(ChaveNota, 1, 135, "110111")))});
  // The reference stays in use after the sending, to read the protocol number that the component
  // writes into the event. detEvento.nProt is left empty on purpose.
  TInfEvento& E = NFe->LoteEventos().Evento.CriaItemNFe().infEvento;
  E.chNFe = ChaveNota;
  E.dhEvento = EncodeDate(2024, 6, 4) + EncodeTime(9, 0, 0, 0);
  E.tpEvento = evCancelamento;
  E.versaoEvento = "1.00";
  E.detEvento.xJust = "Cancelada a pedido do cliente";
  EXPECT_TRUE(NFe->EnviaEventoNFe(8));

  const std::vector<TRequisicaoRecebida> Pedidos = Sefaz->Recebidas();
  // The order matters: the query has to come first, because its answer supplies the number the
  // event request carries.
  ASSERT_EQ(Pedidos.size(), 2u);
  EXPECT_EQ(Pedidos[0].Caminho, CaminhoConsulta);
  EXPECT_EQ(Pedidos[1].Caminho, CaminhoEvento);
  EXPECT_EQ(E.detEvento.nProt, "135240000000077");
  EXPECT_NE(PedidoDeEventos().find("<nProt>135240000000077</nProt>"), std::string::npos);

  // With the protocol on the note no query runs.
  NFe->LoteEventos().Evento.PegaItemNFe(0).infEvento.detEvento.nProt.clear();
  // The event's own number was just cleared, yet the query count stays at 1: the first query left
  // the protocol on the loaded note.
  EXPECT_TRUE(NFe->EnviaEventoNFe(9));
  EXPECT_EQ(Recebidas(CaminhoConsulta).size(), 1u);
}

TEST_F(VEZuNFeOperacoes, ConsultaSituacaoComESemChave) {
  for (int N = 1; N <= 3; ++N) NovaNota(N);
  std::vector<std::string> Chaves;
  for (size_t I = 0; I < 3; ++I) Chaves.push_back(NFe->Notas().PegaItemNFe(I).PegaNumId());
  // A single registered answer serves the four queries of this test; the fake goes on repeating
  // its last one.
  Sefaz->Responde("POST", CaminhoConsulta, "",
                  {200, Envelope("nfeResultMsg", RetornoSituacao(217, Chave, ""))});
  EXPECT_TRUE(NFe->ConsultaSituacao());
  std::vector<TRequisicaoRecebida> Pedidos = Sefaz->Recebidas();
  ASSERT_EQ(Pedidos.size(), 3u);
  // Without a key there is one request per loaded note, in loading order.
  for (size_t I = 0; I < 3; ++I)
    EXPECT_NE(Pedidos[I].Corpo.find("<chNFe>" + Chaves[I] + "</chNFe>"), std::string::npos) << I;
  EXPECT_EQ(NFe->Servicos().Consulta.cStat, 217);

  // With a key the loaded notes are dropped and one more request goes out, for that key alone. The
  // second argument ends up in Consulta.ExtrairEventos.
  EXPECT_TRUE(NFe->ConsultaSituacao(Chave, true));
  EXPECT_EQ(NFe->Notas().Quantidade(), 0u);
  Pedidos = Sefaz->Recebidas();
  ASSERT_EQ(Pedidos.size(), 4u);
  EXPECT_NE(Pedidos[3].Corpo.find("<chNFe>" + Chave + "</chNFe>"), std::string::npos);
  EXPECT_TRUE(NFe->Servicos().Consulta.ExtrairEventos);
}

TEST_F(VEZuNFeOperacoes, DistribuicaoPorNsuEPorChave) {
  const std::string Vazia =
      "<retDistDFeInt xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"1.01\"><tpAmb>2"
      "</tpAmb><verAplic>1</verAplic><cStat>137</cStat><xMotivo>Nenhum documento localizado"
      "</xMotivo><dhResp>2024-06-05T10:00:00-03:00</dhResp><ultNSU>000000000000007</ultNSU>"
      "<maxNSU>000000000000007</maxNSU></retDistDFeInt>";
  const std::string Recusa =
      "<retDistDFeInt xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"1.01\"><tpAmb>2"
      "</tpAmb><verAplic>1</verAplic><cStat>656</cStat><xMotivo>Rejeição: Consumo Indevido"
      "</xMotivo><dhResp>2024-06-05T10:00:00-03:00</dhResp></retDistDFeInt>";
  // Two empty results and then a refusal, used up in that order; the fourth request gets the
  // refusal again. Status 137, nothing found, counts as success, while 656 is an error.
  for (const std::string* R : {&Vazia, &Vazia, &Recusa})
    Sefaz->Responde("POST", CaminhoDistribuicao, "", {200, Envelope("nfeResultMsg", *R)});
  const std::string Cnpj = TCertificadosTeste::Cnpj;
  // The NSU is padded with zeros to 15 digits: "12" goes out as 000000000000012.
  EXPECT_TRUE(NFe->ConsultaDistribuicaoNsu(35, Cnpj, "12"));
  EXPECT_TRUE(NFe->ConsultaDistribuicaoChave(35, Cnpj, Chave));
  EXPECT_EQ(Falha([&] { NFe->ConsultaDistribuicaoDFe(35, Cnpj, "7", "", ""); }),
            "Rejeição: Consumo Indevido");
  // From here the same refusal no longer throws and comes back as false.
  Tratado = true;
  EXPECT_FALSE(NFe->ExecutaDistribuicaoDFe(35, Cnpj, "7", "", ""));

  const std::vector<TRequisicaoRecebida> Pedidos = Sefaz->Recebidas();
  ASSERT_EQ(Pedidos.size(), 4u);
  const auto Pedido = [&](size_t I) {
    return ConteudoSemCaixa(Pedidos[I].Corpo, "nfeDadosMsg").value_or("");
  };
  EXPECT_NE(Pedido(0).find("<consNSU><NSU>000000000000012</NSU></consNSU>"), std::string::npos)
      << Pedido(0);
  EXPECT_NE(Pedido(1).find("<consChNFe><chNFe>" + Chave + "</chNFe></consChNFe>"),
            std::string::npos);
  EXPECT_NE(Pedido(2).find("<distNSU><ultNSU>000000000000007</ultNSU></distNSU>"),
            std::string::npos);
  for (size_t I = 0; I < 3; ++I)
    EXPECT_EQ(ValidaContraEsquema(Pedido(I), "distDFeInt_v1.01.xsd"), "") << I;
}
