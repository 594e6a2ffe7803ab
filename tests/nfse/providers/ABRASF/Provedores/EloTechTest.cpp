#include <string>

#include <gtest/gtest.h>

#include "nfse/core/NotasFiscais.h"
#include "platform/base/DataHora.h"
#include "tests/nfse/providers/comum/BancadaABRASF.h"

using namespace NFSe;

namespace {
namespace TesteEloTech {

using O = TOperacaoNFSe;

class EloTech : public TBancadaABRASF {
protected:
  void SetUp() override {
    TBancadaABRASF::SetUp();
    TEmitenteConfNFSe& E = C->Configuracoes().Geral().Emitente;
    E.CNPJ = "11.222.333/0001-81";
    E.WSUser = "usuario";
    E.WSSenha = "senha1";
  }
  void Prepara(bool Homologacao = false) {
    Municipio("EloTech", "2.03", Homologacao);
    Provedor().PegaConfigSchemas().Validar = false;
  }
  void RespondeCorpo(const std::string& Corpo) {
    Responde([=](O) {
      return "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>" + Corpo +
             "</s:Body></s:Envelope>";
    });
  }
  TNFSeCancelaNFSeResponse& Cancela(const std::string& Chave, const std::string& Codigo) {
    TNFSeCancelaNFSeResponse& R = C->WebService().CancelaNFSe;
    R.InfCancelamento().NumeroNFSe = "77";
    R.InfCancelamento().CodigoCancelamento = "1";
    R.InfCancelamento().ChaveNFSe = Chave;
    R.InfCancelamento().CodigoVerificacao = Codigo;
    C->ProvedorSelecionado().CancelaNFSe();
    return R;
  }
};

// The requester's CNPJ without its literals: the schema's fourteen characters.
const std::string Requerente(bool Homologacao) {
  return std::string("<IdentificacaoRequerente><CpfCnpj><Cnpj>11222333000181</Cnpj></CpfCnpj>"
                     "<InscricaoMunicipal>12345</InscricaoMunicipal><Senha>senha1</Senha>"
                     "<Homologa>") +
         (Homologacao ? "true" : "false") + "</Homologa></IdentificacaoRequerente>";
}

TEST_F(EloTech, LinhaDoRegistro) {
  for (const char* Versao : {"2.03", "2.04", "1.00"}) {
    SCOPED_TRACE(Versao);
    Municipio("EloTech", Versao);
    ASSERT_NE(C->Provider(), nullptr);
    const TConfigGeral& G = Provedor().PegaConfigGeral();
    EXPECT_EQ(G.Identificador, "");
    EXPECT_TRUE(G.CancPreencherCodVerificacao && G.DetalharServico && G.Autenticacao.RequerLogin);
    EXPECT_FALSE(G.ServicosDisponibilizados.EnviarUnitario);
    EXPECT_EQ(Provedor().PegaConfigWebServices().VersaoDados, "2.03");
    EXPECT_EQ(Provedor().PegaConfigMsgDados().LoteRps.xmlns,
              "http://elotech.teste/schemas/iss/nfse_v2_03.xsd");
    EXPECT_EQ(*Provedor().PegaConfigSchemas().Schema(O::opRecepcionar), "nfse_v2_03.xsd");
  }
}

// The message itself in the body, the action the table's, the whole answer.
TEST_F(EloTech, EnvelopesEResposta) {
  ConfereEnvelopes(
      "EloTech", "2.03", "",
      {{O::opRecepcionar, "RecepcionarLoteRps", "EnviarLoteRpsResposta"},
       {O::opRecepcionarSincrono, "RecepcionarLoteRpsSincrono", "EnviarLoteRpsSincronoResposta"},
       {O::opConsultarLote, "ConsultarLoteRps", "ConsultarLoteRpsResposta"},
       {O::opConsultarNFSeRps, "ConsultarNfsePorRps", "ConsultarNfseRpsResposta"},
       {O::opConsultarNFSePorFaixa, "ConsultarNfsePorFaixa", "ConsultarNfseFaixaResposta"},
       {O::opConsultarNFSeServicoPrestado, "ConsultarNfseServicoPrestado",
        "ConsultarNfseServicoPrestadoResposta"},
       {O::opConsultarNFSeServicoTomado, "ConsultarNfseServicoTomado",
        "ConsultarNfseServicoTomadoResposta"},
       {O::opCancelarNFSe, "CancelarNfse", "CancelarNfseResposta"},
       {O::opSubstituirNFSe, "SubstituirNfse", "SubstituirNfseResposta"}});
  try {
    ServicoWeb(O::opGerarNFSe);
    ADD_FAILURE() << "sem exceção";
  } catch (const std::exception& E) {
    EXPECT_STREQ(E.what(), "Serviço não implementado para este provedor.");
  }
}

// The requester's group opens every message, "Homologa" following the environment.
TEST_F(EloTech, RequerentePorAmbiente) {
  for (const bool Homologacao : {false, true}) {
    SCOPED_TRACE(Homologacao);
    Prepara(Homologacao);
    C->NotasFiscais().Clear();
    NovaNota();
    TNFSeEmiteResponse& R = C->WebService().GerarLote;
    R.ModoEnvio = TModoEnvioNFSe::envLoteAssincrono;
    R.NumeroLote = "15";
    C->ProvedorSelecionado().GeraLote();
    EXPECT_NE(R.XmlEnvio.find(Requerente(Homologacao) + "<LoteRps"), std::string::npos)
        << R.XmlEnvio;
    EXPECT_NE(R.XmlEnvio.find("<NumeroLote>15</NumeroLote><CpfCnpj><Cnpj>11222333000181</Cnpj>"
                              "</CpfCnpj><InscricaoMunicipal>12345</InscricaoMunicipal>"
                              "<QuantidadeRps>1</QuantidadeRps>"),
              std::string::npos)
        << R.XmlEnvio;
    EXPECT_EQ(R.XmlEnvio.substr(0, R.XmlEnvio.find("<ListaRps>")).find("Prestador"),
              std::string::npos)
        << R.XmlEnvio;
  }
}

TEST_F(EloTech, ConsultaDeLoteSemProtocolo) {
  Prepara();
  RespondeCorpo("<ConsultarLoteRpsResposta/>");
  TNFSeConsultaLoteRpsResponse& R = C->WebService().ConsultaLoteRps;
  R.Protocolo = "PROT9";
  R.NumeroLote = "15";
  C->ProvedorSelecionado().ConsultaLoteRps();
  EXPECT_NE(R.XmlEnvio.find(Requerente(false) + "<NumeroLote>15</NumeroLote></ConsultarLoteRpsEnvio>"),
            std::string::npos)
      << R.XmlEnvio;
  EXPECT_EQ(R.XmlEnvio.find("Protocolo"), std::string::npos) << R.XmlEnvio;
}

TEST_F(EloTech, PedidoDeCancelamento) {
  Prepara();
  RespondeCorpo("<X/>");
  TNFSeCancelaNFSeResponse& Sem = Cancela("", "CV");
  EXPECT_NE(Sem.XmlEnvio.find("</IdentificacaoNfse><ChaveAcesso></ChaveAcesso><CodigoCancelamento>"),
            std::string::npos)
      << Sem.XmlEnvio;
  EXPECT_EQ(Sem.XmlEnvio.find("CodigoVerificacao"), std::string::npos) << Sem.XmlEnvio;
  TNFSeCancelaNFSeResponse& Com = Cancela(" ab12 ", "CV");
  EXPECT_NE(Com.XmlEnvio.find("<ChaveAcesso>ab12</ChaveAcesso>"), std::string::npos)
      << Com.XmlEnvio;
  const size_t Antes = Recebidas().size();
  TNFSeCancelaNFSeResponse& SemCodigo = Cancela("ab12", "");
  ASSERT_EQ(SemCodigo.Erros.Count(), 1u);
  EXPECT_EQ(SemCodigo.Erros.PegaItem(0).Codigo, "X117");
  EXPECT_EQ(Recebidas().size(), Antes);
}

TEST_F(EloTech, RespostaDoCancelamento) {
  Prepara();
  RespondeCorpo("<CancelarNfseResposta><RetCancelamento><NfseCancelamento/></RetCancelamento>"
                "</CancelarNfseResposta>");
  TNFSeCancelaNFSeResponse& Abrasf = Cancela("", "CV");
  ASSERT_EQ(Abrasf.Erros.Count(), 1u);
  EXPECT_EQ(Abrasf.Erros.PegaItem(0).Codigo, "X209");
  EXPECT_FALSE(Abrasf.Sucesso);

  RespondeCorpo(
      "<CancelarNfseResposta><tcRetCancelamento><NfseCancelamento><ConfirmacaoCancelamento>"
      "<Pedido><InfPedidoCancelamento><IdentificacaoNfse><Numero>77</Numero><Cnpj>11222333000181"
      "</Cnpj><InscricaoMunicipal>12345</InscricaoMunicipal><CodigoMunicipio>4106902"
      "</CodigoMunicipio></IdentificacaoNfse><CodigoCancelamento>1</CodigoCancelamento>"
      "</InfPedidoCancelamento></Pedido><DataHora>2024-04-02T08:30:00</DataHora>"
      "</ConfirmacaoCancelamento></NfseCancelamento></tcRetCancelamento></CancelarNfseResposta>");
  TNFSeCancelaNFSeResponse& Ok = Cancela("", "CV");
  EXPECT_EQ(Ok.Erros.Count(), 0u) << Ok.Erros.PegaItem(0).Descricao;
  EXPECT_TRUE(Ok.Sucesso);
  const TRetCancelamento& Ret = Ok.RetCancelamento();
  EXPECT_EQ(Ret.DataHora, EncodeDate(2024, 4, 2) + EncodeTime(8, 30, 0, 0));
  EXPECT_EQ(Ret.Pedido.CodigoCancelamento, "1");
  EXPECT_EQ(Ret.Pedido.IdentificacaoNfse.Numero, "77");
  EXPECT_EQ(Ret.Pedido.IdentificacaoNfse.Cnpj, "11222333000181");
  EXPECT_EQ(Ret.Pedido.IdentificacaoNfse.CodigoMunicipio, "4106902");
}

// Items with their deductions, written and read back; more than ten alert.
TEST_F(EloTech, ItensDoServico) {
  Municipio("EloTech", "2.03");
  const struct {
    size_t Itens;
    bool Alerta;
  } Casos[] = {{2, false}, {11, true}};
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Itens);
    C->NotasFiscais().Clear();
    TNotaFiscal& Nota = NovaNota();
    for (size_t I = 0; I < Caso.Itens; ++I) {
      TItemServicoCollectionItem& Item = Nota.NFSe.Servico.ItemServico.AdicionaItem();
      Item.ItemListaServico = "01.07";
      Item.Descricao = "Item " + std::to_string(I);
      Item.Quantidade = 2;
      Item.ValorUnitario = 10;
      Item.ValorTotal = 20;
      if (I == 1) {
        Item.DadosDeducao.TipoDeducao = static_cast<TTipoDeducao>(2);
        Item.DadosDeducao.CpfCnpj = "123.456.789-09";
        Item.DadosDeducao.ValorTotalNotaFiscal = 50;
      }
      if (I == 2) {
        Item.DadosDeducao.TipoDeducao = static_cast<TTipoDeducao>(8);
        Item.DadosDeducao.CpfCnpj = "11.222.333/0001-81";
      }
    }
    std::string Xml, Alertas;
    Provedor().GeraXmlRps(Nota.NFSe, Xml, Alertas);
    size_t Itens = 0, DadosDeducao = 0;
    for (size_t P = Xml.find("<ItemServico>"); P != std::string::npos;
         P = Xml.find("<ItemServico>", P + 1))
      ++Itens;
    for (size_t P = Xml.find("<DadosDeducao>"); P != std::string::npos;
         P = Xml.find("<DadosDeducao>", P + 1))
      ++DadosDeducao;
    EXPECT_EQ(Itens, Caso.Itens);
    // The service's own item code is not written: the first one is an item's.
    EXPECT_EQ(Xml.find("<ItemListaServico>"), Xml.find("<ItemServico>") + 13) << Xml;
    EXPECT_EQ(DadosDeducao, Caso.Itens > 2 ? 2u : 1u);
    EXPECT_EQ(Alertas.find("Máximo 10") != std::string::npos, Caso.Alerta) << Alertas;
    EXPECT_NE(Xml.find("<ItemServico><ItemListaServico>0107</ItemListaServico>"
                       "<Descricao>Item 0</Descricao><Tributavel>1</Tributavel>"
                       "<Quantidade>2.00</Quantidade><ValorUnitario>10.00</ValorUnitario>"
                       "<ValorDesconto>0.00</ValorDesconto><ValorLiquido>20.00</ValorLiquido>"
                       "</ItemServico>"),
              std::string::npos)
        << Xml;
    EXPECT_NE(Xml.find("<DadosDeducao><TipoDeducao>S</TipoDeducao><Cpf>12345678909</Cpf>"
                       "<ValorTotalNotaFiscal>50.00</ValorTotalNotaFiscal></DadosDeducao>"),
              std::string::npos)
        << Xml;
    if (Caso.Itens > 2) {
      EXPECT_NE(Xml.find("<TipoDeducao>E</TipoDeducao><Cnpj>11222333000181</Cnpj>"),
                std::string::npos)
          << Xml;
    }
    EXPECT_NE(Xml.find("</ListaItensServico></Servico>"), std::string::npos) << Xml;

    TNFSe Lida;
    std::string XmlLido;
    TTipoXmlNFSe Tipo{};
    ASSERT_TRUE(Provedor().LeXmlNota(Xml, Lida, XmlLido, Tipo)) << Xml;
    ASSERT_EQ(Lida.Servico.ItemServico.Count(), Caso.Itens);
    const TItemServicoCollectionItem& Lido = Lida.Servico.ItemServico.PegaItem(1);
    EXPECT_EQ(Lido.Descricao, "Item 1");
    EXPECT_DOUBLE_EQ(Lido.ValorTotal, 20);
    EXPECT_EQ(Lido.DadosDeducao.TipoDeducao, static_cast<TTipoDeducao>(2));
    EXPECT_EQ(Lido.DadosDeducao.CpfCnpj, "12345678909");
    EXPECT_DOUBLE_EQ(Lido.DadosDeducao.ValorTotalNotaFiscal, 50);
  }
}

}  // namespace TesteEloTech
}  // namespace
