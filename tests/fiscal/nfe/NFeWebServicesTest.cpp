#include "fiscal/nfe/NFeWebServices.h"

#include <gtest/gtest.h>

#include "fiscal/core/Compactacao.h"
#include "fiscal/core/ConsStatServ.h"
#include "fiscal/core/DFeUtil.h"
#include "platform/crypto/Base64.h"
#include "tests/fiscal/core/EsquemaXml.h"
#include "tests/fiscal/core/IntegradorFalso.h"
#include "tests/fiscal/nfe/NotasTeste.h"
#include "tests/fiscal/nfe/SefazFalsa.h"

TEST_F(NFeWebServices, StatusLayout400SemCabecalho) {
  TWebServicesConf& W = NFe->Configuracoes().WebServices();
  W.AjustaAguardaConsultaRet = true;
  W.Salvar = true;
  EXPECT_EQ(ValidaContraEsquema(RetornoStatus(107), "retConsStatServ_v4.00.xsd"), "");
  Sefaz->Responde("POST", CaminhoStatus, "", {200, Envelope("nfeResultMsg", RetornoStatus(107))});
  TNFeStatusServico Status(*NFe);
  ASSERT_TRUE(Status.Executa());

  const std::vector<TRequisicaoRecebida> Recebidas = Sefaz->Recebidas();
  ASSERT_EQ(Recebidas.size(), 1u);
  const TRequisicaoRecebida& R = Recebidas[0];
  EXPECT_EQ(R.SoapAction, Wsdl + "NFeStatusServico4/nfeStatusServicoNF");
  EXPECT_EQ(R.CertificadoCliente, std::string("EMPRESA DE TESTE LTDA:") + TCertificadosTeste::Cnpj);
  EXPECT_EQ(R.Corpo.find("Header"), std::string::npos) << R.Corpo;
  EXPECT_NE(R.Corpo.find("<nfeDadosMsg xmlns=\"" + Wsdl + "NFeStatusServico4\">"),
            std::string::npos);
  EXPECT_EQ(ValidaContraEsquema(ConteudoSemCaixa(R.Corpo, "nfeDadosMsg").value_or(""),
                                "consStatServ_v4.00.xsd"),
            "");

  EXPECT_EQ(Status.cStat, 107);
  EXPECT_EQ(Status.cUF, 35);
  EXPECT_EQ(Status.tMed, 3);
  EXPECT_EQ(Status.Msg, "Serviço em Operação\r\nSem observações");
  EXPECT_EQ(W.AguardarConsultaRet, 3000u);
  EXPECT_EQ(Estados, (std::vector<TStatusNFe>{stNFeStatusServico, stIdle}));
  EXPECT_NE(std::find(Log.begin(), Log.end(),
                      "Versão Layout: 4.00 \r\nAmbiente: 2\r\nVersão Aplicativo: SP_NFE_PL009_V4 "
                      "\r\nStatus Código: 107\r\nStatus Descrição: Serviço em Operação\r\nUF: SP\r\n"
                      "Recebimento: " +
                          FormatDateTime("dd/mm/yyyy hh:nn:ss", Status.dhRecbto) +
                          "\r\nTempo Médio: 3\r\nRetorno: \r\nObservação: Sem observações\r\n"),
            Log.end());
  size_t Pedidos = 0, Respostas = 0;
  for (const auto& Item : fs::directory_iterator(FPasta / "docs")) {
    const std::string Nome = Item.path().filename().string();
    const bool Pedido = Nome.ends_with("-ped-sta.xml") || Nome.ends_with("-ped-sta-soap.xml");
    Pedidos += Pedido;
    Respostas += !Pedido && (Nome.ends_with("-sta.xml") || Nome.ends_with("-sta-soap.xml"));
  }
  EXPECT_EQ(Pedidos, 2u);
  EXPECT_EQ(Respostas, 2u);
}

TEST_F(NFeWebServices, StatusEnvelopesDoLayout310) {
  const struct {
    const char* Caso;
    const char* UF;
    TdfTipoEmissao Emissao;
    const char* Servico;
    const char* Acao;
    const char* cUF;
  } Casos[] = {
      {"SP", "SP", teNormal, "NfeStatusServico2", "NfeStatusServico2", "35"},
      {"Bahia normal", "BA", teNormal, "NfeStatusServico", "NfeStatusServico/NfeStatusServicoNF",
       "29"},
      {"Bahia em contingência", "BA", teContingencia, "NfeStatusServico2", "NfeStatusServico2",
       "29"},
  };
  Sefaz->Responde("POST", CaminhoStatus, "",
                  {200, Envelope("nfeStatusServicoNF2Result", RetornoStatus(107, "3.10"))});
  size_t Vistas = 0;
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    TConfiguracoesNFe& Conf = NFe->Configuracoes();
    Conf.Geral().AtribuiVersaoDF(ve310);
    Conf.Geral().FormaEmissao = C.Emissao;
    Conf.WebServices().AtribuiUF(C.UF);
    TNFeStatusServico Status(*NFe);
    EXPECT_TRUE(Status.Executa());
    const std::vector<TRequisicaoRecebida> Recebidas = Sefaz->Recebidas();
    ASSERT_EQ(Recebidas.size(), ++Vistas);
    const TRequisicaoRecebida& R = Recebidas.back();
    EXPECT_EQ(R.SoapAction, Wsdl + C.Acao);
    EXPECT_NE(R.Corpo.find("<soap12:Header><nfeCabecMsg xmlns=\"" + Wsdl + C.Servico +
                           "\"><cUF>" + C.cUF +
                           "</cUF><versaoDados>3.10</versaoDados></nfeCabecMsg></soap12:Header>"),
              std::string::npos)
        << R.Corpo;
    EXPECT_EQ(ValidaContraEsquema(ConteudoSemCaixa(R.Corpo, "nfeDadosMsg").value_or(""),
                                  "consStatServ_v3.10.xsd"),
              "");
    // The header element comes back for the next request.
    EXPECT_EQ(Status.ElementoCabecalho, "nfeCabecMsg");
  }
}

TEST_F(NFeWebServices, StatusRespostas) {
  const struct {
    const char* Caso;
    std::string Resposta;
    bool Sucesso;
    std::string Erro;
  } Casos[] = {
      {"fora de operação", Envelope("nfeResultMsg", RetornoStatus(108)), false, ""},
      {"sem elemento de resultado", Envelope("outraCoisa", RetornoStatus(107)), false,
       "WebService Consulta Status serviço:\r\n- Inativo ou Inoperante tente novamente.\r\n"
       "Erro ao obter resposta do webservice.\r\n" +
           Envelope("outraCoisa", RetornoStatus(107))},
  };
  for (const auto& C : Casos) Sefaz->Responde("POST", CaminhoStatus, "", {200, C.Resposta});
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    Estados.clear();
    TNFeStatusServico Status(*NFe);
    bool Sucesso = true;
    EXPECT_EQ(Falha([&] { Sucesso = Status.Executa(); }), C.Erro);
    if (C.Erro.empty()) {
      EXPECT_EQ(Sucesso, C.Sucesso);
      EXPECT_EQ(Status.cStat, 108);
      EXPECT_EQ(Status.xMotivo, "Serviço Paralisado");
    }
    EXPECT_EQ(Estados, (std::vector<TStatusNFe>{stNFeStatusServico, stIdle}));
  }
}

TEST_F(NFeWebServices, StatusCorrigeHoraDoSVRS) {
  std::string Texto;
  for (const char* Secao : {"[NFe_SP_H]\n", "[NFe_RS_H]\n"})
    Texto += std::string(Secao) +
             "NfeStatusServico_4.00=https://nfe-homologacao.svrs.rs.gov.br/ws/NfeStatusServico4\n";
  GravaArquivo(FPasta / "servicos.ini", Texto);
  const std::string Resposta = RetornoStatus(107, "4.00", 43, "2024-06-03T10:15:00-03:00");
  NFe->OnTransmit = [&](const std::string&, const std::string& URL, const std::string&,
                        const std::string&, std::string& Retorno, int&, int&) {
    EXPECT_NE(URL.find("svrs.rs.gov.br"), std::string::npos);
    Retorno = Envelope("nfeResultMsg", Resposta);
  };
  TRetConsStatServ Lido("");
  Lido.Leitor.Arquivo = Resposta;
  ASSERT_TRUE(Lido.LeXml());
  const double Minuto = 1.0 / (24 * 60);
  const struct {
    int Minutos;
    double Esperado;
  } Casos[] = {{50, Lido.dhRecbto}, {-50, Lido.dhRecbto}, {51, Lido.dhRecbto - 60 * Minuto},
               {-51, Lido.dhRecbto - 60 * Minuto}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Minutos);
    TNFeStatusServico Status(*NFe);
    Status.Relogio = [&] { return Lido.dhRecbto + C.Minutos * Minuto; };
    ASSERT_TRUE(Status.Executa());
    EXPECT_NEAR(Status.dhRecbto, C.Esperado, Minuto / 600);
  }
}

TEST_F(NFeWebServices, IntegradorSoParaNFCe) {
  TVEZuIntegrador Integrador;
  LigaIntegrador(Integrador);
  std::string Comando;
  TIntegradorFalso Falso(FPasta / "in", FPasta / "out", [&](int Sessao, const std::string& C) {
    Comando = C;
    return RespostaIntegrador(Sessao, "<retorno>0|1|2|3|4|5|" +
                                          Envelope("nfeResultMsg", RetornoStatus(107)) +
                                          "</retorno>");
  });
  Sefaz->Responde("POST", CaminhoStatus, "", {200, Envelope("nfeResultMsg", RetornoStatus(107))});

  TNFeStatusServico Status(*NFe);
  EXPECT_TRUE(Status.Executa());
  EXPECT_EQ(Sefaz->Recebidas().size(), 1u);
  EXPECT_EQ(NFe->Integrador(), &Integrador);

  NFe->OnTransmit = [](const std::string&, const std::string&, const std::string&,
                       const std::string&, std::string&, int&, int& Interno) { Interno = 1; };
  EXPECT_NE(Falha([&] { Status.Executa(); }).find("Erro ao Transmitir"), std::string::npos);
  EXPECT_EQ(NFe->Integrador(), &Integrador);
  EXPECT_TRUE(Falso.Recebidos().empty());
  NFe->OnTransmit = nullptr;

  NFe->Configuracoes().Geral().AtribuiModeloDF(moNFCe);
  EXPECT_TRUE(Status.Executa());
  EXPECT_EQ(Status.cStat, 107);
  EXPECT_EQ(Falso.Recebidos().size(), 1u);
  EXPECT_EQ(Sefaz->Recebidas().size(), 1u);
  EXPECT_NE(Comando.find("HNfeStatusServico2Soap12"), std::string::npos) << Comando;
  EXPECT_NE(Comando.find("NFCE"), std::string::npos) << Comando;
  EXPECT_NE(Comando.find("<Nome>versaoDados</Nome><Valor>4.00</Valor>"), std::string::npos)
      << Comando;
}

TEST_F(NFeWebServices, LoteAssincronoConsultadoAteProcessar) {
  TConfiguracoesNFe& C = NFe->Configuracoes();
  C.WebServices().Salvar = true;
  C.Arquivos().PathNFe = (FPasta / "notas").string();
  NotaFiscal& Autorizada = NovaNota(1);
  NotaFiscal& Rejeitada = NovaNota(2);
  const std::string XmlRejeitada = Rejeitada.TextoXmlAssinado;
  const std::string Protocolos =
      Protocolo(Autorizada.PegaNumId(), 100, Autorizada.NFe.Signature.DigestValue) +
      Protocolo(Rejeitada.PegaNumId(), 204, Rejeitada.NFe.Signature.DigestValue) +
      Protocolo(std::string(44, '9'), 100, "");
  const std::string Lote =
      RetornoLote(103, "<infRec><nRec>" + NumeroRecibo + "</nRec><tMed>1</tMed></infRec>");
  EXPECT_EQ(ValidaContraEsquema(Lote, "retEnviNFe_v4.00.xsd"), "");
  EXPECT_EQ(ValidaContraEsquema(RetornoRecibo(104, Protocolos), "retConsReciNFe_v4.00.xsd"), "");
  Sefaz->Responde("POST", CaminhoLote, "", {200, Envelope("nfeResultMsg", Lote)});
  for (int cStat : {105, 105})
    Sefaz->Responde("POST", CaminhoRecibo, "",
                    {200, Envelope("nfeResultMsg", RetornoRecibo(cStat))});
  Sefaz->Responde("POST", CaminhoRecibo, "",
                  {200, Envelope("nfeResultMsg", RetornoRecibo(104, Protocolos))});

  TNFeRecepcao Envio(*NFe, NFe->Notas());
  Envio.Lote = "123";
  ASSERT_TRUE(Envio.Executa());
  EXPECT_EQ(Envio.Recibo, NumeroRecibo);
  TNFeRetRecepcao Consulta(*NFe, NFe->Notas());
  std::vector<uint32_t> Esperas;
  Consulta.Aguarda = [&](uint32_t Ms) { Esperas.push_back(Ms); };
  Consulta.Recibo = Envio.Recibo;
  EXPECT_TRUE(Consulta.Executa());

  EXPECT_EQ(Esperas, (std::vector<uint32_t>{1000, 1000}));
  EXPECT_EQ(Estados, (std::vector<TStatusNFe>{stNFeRecepcao, stIdle, stNFeRetRecepcao, stIdle}));
  const std::vector<TRequisicaoRecebida> Lotes = Recebidas(CaminhoLote);
  const std::vector<TRequisicaoRecebida> Consultas = Recebidas(CaminhoRecibo);
  ASSERT_EQ(Lotes.size(), 1u);
  ASSERT_EQ(Consultas.size(), 3u);
  EXPECT_EQ(Lotes[0].SoapAction, Wsdl + "NFeAutorizacao4/nfeAutorizacaoLote");
  EXPECT_EQ(Consultas[0].SoapAction, Wsdl + "NFeRetAutorizacao4/nfeRetAutorizacaoLote");
  const std::string Enviado = ConteudoSemCaixa(Lotes[0].Corpo, "nfeDadosMsg").value_or("");
  EXPECT_TRUE(Enviado.starts_with("<enviNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" "
                                  "versao=\"4.00\"><idLote>123</idLote><indSinc>0</indSinc><NFe"))
      << Enviado;
  EXPECT_EQ(ValidaContraEsquema(Enviado, "enviNFe_v4.00.xsd"), "");
  EXPECT_EQ(ValidaContraEsquema(ConteudoSemCaixa(Consultas[0].Corpo, "nfeDadosMsg").value_or(""),
                                "consReciNFe_v4.00.xsd"),
            "");

  EXPECT_EQ(Consulta.Protocolo, "135240000000001");
  EXPECT_EQ(Consulta.ChaveNFe, Autorizada.PegaNumId());
  EXPECT_EQ(Consulta.cStat, 100);
  EXPECT_EQ(Consulta.Msg, "Nota(s) não confirmadas:\r\n2->204-Rejeição: Duplicidade de NF-e\r\n");
  EXPECT_EQ(Autorizada.PegaCStat(), 100);
  EXPECT_TRUE(Autorizada.TextoXml.find("<nfeProc") != std::string::npos);
  EXPECT_EQ(ValidaContraEsquema(Autorizada.TextoXml, "procNFe_v4.00.xsd"), "");
  EXPECT_EQ(LeArquivo(Autorizada.ArquivoXml), Autorizada.TextoXml);
  EXPECT_EQ(Rejeitada.PegaCStat(), 204);
  EXPECT_EQ(Rejeitada.PegaMotivo(), "Rejeição: Duplicidade de NF-e");
  EXPECT_EQ(Rejeitada.TextoXml, XmlRejeitada);
  for (const std::string& Arquivo : std::vector<std::string>{"123-env-lot.xml", "123-env-lot-soap.xml", "123-rec.xml", "123-rec-soap.xml",
        NumeroRecibo + "-ped-rec.xml", NumeroRecibo + "-pro-rec.xml",
        NumeroRecibo + "-pro-rec-soap.xml"})
    EXPECT_TRUE(fs::exists(FPasta / "docs" / Arquivo)) << Arquivo;
}

TEST_F(NFeWebServices, ReciboEmProcessamentoEsgotaTentativas) {
  TWebServicesConf& W = NFe->Configuracoes().WebServices();
  W.AtribuiTentativas(5);
  W.AtribuiIntervaloTentativas(500);
  W.AguardarConsultaRet = 3000;
  NovaNota(1);
  Sefaz->Responde("POST", CaminhoRecibo, "", {200, Envelope("nfeResultMsg", RetornoRecibo(105))});
  TNFeRetRecepcao Consulta(*NFe, NFe->Notas());
  std::vector<uint32_t> Esperas;
  Consulta.Aguarda = [&](uint32_t Ms) { Esperas.push_back(Ms); };
  Consulta.Recibo = NumeroRecibo;
  EXPECT_FALSE(Consulta.Executa());
  EXPECT_EQ(Recebidas(CaminhoRecibo).size(), 6u);
  EXPECT_EQ(Esperas, (std::vector<uint32_t>{3000, 1000, 1000, 1000, 1000, 1000}));
  EXPECT_EQ(Consulta.Msg, "Lote em processamento");
  EXPECT_EQ(NFe->EstadoOperacao(), stIdle);
}

TEST_F(NFeWebServices, ReciboConfereDigest) {
  NotaFiscal& Nota = NovaNota(1);
  Sefaz->Responde("POST", CaminhoRecibo, "",
                  {200, Envelope("nfeResultMsg",
                                 RetornoRecibo(104, Protocolo(Nota.PegaNumId(), 100,
                                                              "AAAAAAAAAAAAAAAAAAAAAAAAAAA=")))});
  const struct {
    bool ValidarDigest;
    std::string Erro;
  } Casos[] = {{true, "DigestValue do documento " + Nota.PegaNumId() + " não confere."},
               {false, ""}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.ValidarDigest);
    NFe->Configuracoes().Geral().ValidarDigest = C.ValidarDigest;
    TNFeRetRecepcao Consulta(*NFe, NFe->Notas());
    Consulta.Aguarda = [](uint32_t) {};
    Consulta.Recibo = NumeroRecibo;
    bool Sucesso = false;
    EXPECT_EQ(Falha([&] { Sucesso = Consulta.Executa(); }), C.Erro);
    EXPECT_EQ(Sucesso, C.Erro.empty());
    EXPECT_EQ(Nota.PegaCStat() == 100, C.Erro.empty());
  }
}

TEST_F(NFeWebServices, LoteRecusadoAntesDeConectar) {
  const struct {
    const char* Caso;
    TdfModeloDF Modelo;
    int Notas;
    TdfTipoAmbiente AmbienteNota;
    std::string Erro;
  } Casos[] = {
      {"51 NF-e", moNFe, 51, taHomologacao,
       "ERRO: Conjunto de NF-e transmitidas (máximo de 50 NF-e) excedido. Quantidade atual: 51"},
      {"2 NFC-e", moNFCe, 2, taHomologacao,
       "ERRO: Conjunto de NFC-e transmitidas (máximo de 1 NFC-e) excedido. Quantidade atual: 2"},
      {"ambiente da nota", moNFe, 1, taProducao,
       "Ambiente do XML (tpAmb) é diferente do configurado no Componente "
       "(Configuracoes.WebServices.Ambiente)"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    NFe->Notas().Limpa();
    NFe->Configuracoes().Geral().AtribuiModeloDF(C.Modelo);
    for (int I = 0; I < C.Notas; ++I) {
      NotaFiscal& Nota = NFe->Notas().AdicionaNotaNFe();
      PreencheVendaEmpresa(Nota.NFe);
      Nota.NFe.ide.tpAmb = C.AmbienteNota;
    }
    TNFeRecepcao Envio(*NFe, NFe->Notas());
    Envio.Lote = "1";
    EXPECT_EQ(Falha([&] { Envio.Executa(); }), C.Erro);
  }
  EXPECT_TRUE(Sefaz->Recebidas().empty());
}

TEST_F(NFeWebServices, LoteSincronoEZipado) {
  NFe->Configuracoes().Arquivos().PathNFe = (FPasta / "notas").string();
  NotaFiscal& Nota = NovaNota(1);
  const std::string Resposta =
      RetornoLote(104, Protocolo(Nota.PegaNumId(), 100, Nota.NFe.Signature.DigestValue));
  EXPECT_EQ(ValidaContraEsquema(Resposta, "retEnviNFe_v4.00.xsd"), "");
  Sefaz->Responde("POST", CaminhoLote, "", {200, Envelope("nfeResultMsgZip", Resposta)});
  TNFeRecepcao Envio(*NFe, NFe->Notas());
  Envio.Lote = "77";
  Envio.Sincrono = true;
  Envio.Zipado = true;
  ASSERT_TRUE(Envio.Executa());
  EXPECT_EQ(Envio.Protocolo, "135240000000001");
  EXPECT_EQ(Envio.cStat, 100);
  EXPECT_EQ(Nota.PegaCStat(), 100);
  EXPECT_EQ(ValidaContraEsquema(Nota.TextoXml, "procNFe_v4.00.xsd"), "");
  EXPECT_TRUE(fs::exists(FPasta / "docs" / "77-pro-lot.xml"));

  const std::vector<TRequisicaoRecebida> Lotes = Recebidas(CaminhoLote);
  ASSERT_EQ(Lotes.size(), 1u);
  EXPECT_EQ(Lotes[0].SoapAction, Wsdl + "NFeAutorizacao4/nfeAutorizacaoLoteZIP");
  const std::string Zip = ConteudoSemCaixa(Lotes[0].Corpo, "nfeDadosMsgZip").value_or("");
  const std::string Lote = Descompacta(DecodificaBase64(Zip).value_or(""), 1 << 20);
  ASSERT_TRUE(Lote.starts_with(DeclaracaoXmlUtf8)) << Lote;
  EXPECT_NE(Lote.find("<indSinc>1</indSinc>"), std::string::npos);
  EXPECT_EQ(ValidaContraEsquema(Lote.substr(DeclaracaoXmlUtf8.size()), "enviNFe_v4.00.xsd"), "");
}

TEST_F(NFeWebServices, ConsultaSituacao) {
  TConfiguracoesNFe& C = NFe->Configuracoes();
  C.Arquivos().PathNFe = (FPasta / "notas").string();
  C.Arquivos().PathEvento = (FPasta / "eventos").string();
  NotaFiscal& Nota = NovaNota(1);
  const std::string Chave = Nota.PegaNumId();
  std::string Digest = Nota.NFe.Signature.DigestValue;
  std::transform(Digest.begin(), Digest.end(), Digest.begin(),
                 [](char Letra) { return static_cast<char>(std::tolower(Letra)); });
  const std::string Autorizacao = Protocolo(Chave, 100, Digest);
  const std::string Evento = NFe->SSL().Assina(
      "<evento xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"1.00\"><infEvento Id=\"ID110111" +
          Chave + "01\"><cOrgao>35</cOrgao><tpAmb>2</tpAmb><CNPJ>" + TCertificadosTeste::Cnpj +
          "</CNPJ><chNFe>" + Chave +
          "</chNFe><dhEvento>2024-06-04T09:00:00-03:00</dhEvento><tpEvento>110111</tpEvento>"
          "<nSeqEvento>1</nSeqEvento><verEvento>1.00</verEvento><detEvento versao=\"1.00\">"
          "<descEvento>Cancelamento</descEvento><nProt>135240000000001</nProt>"
          "<xJust>Erro na emissão da nota fiscal</xJust></detEvento></infEvento></evento>",
      "evento", "infEvento");
  const std::string Cancelamento =
      Autorizacao + "<procEventoNFe versao=\"1.00\">" + Evento.substr(Evento.find("<evento")) +
      "<retEvento versao=\"1.00\"><infEvento><tpAmb>2</tpAmb><verAplic>SP</verAplic>"
      "<cOrgao>35</cOrgao><cStat>135</cStat><xMotivo>Evento registrado e vinculado a NF-e"
      "</xMotivo><chNFe>" +
      Chave +
      "</chNFe><tpEvento>110111</tpEvento><nSeqEvento>1</nSeqEvento>"
      "<dhRegEvento>2024-06-04T09:01:00-03:00</dhRegEvento><nProt>135240000000002</nProt>"
      "</infEvento></retEvento></procEventoNFe>";
  const struct {
    const char* Caso;
    int cStat;
    std::string Resto;
    bool AtualizarXMLCancelado;
    bool Sucesso;
    std::string Protocolo;
    int StatusNota;
    bool Processada;  // the note's XML became an nfeProc
  } Casos[] = {
      {"não encontrada", 217, "", false, false, "", 0, false},
      {"autorizada", 100, Autorizacao, false, true, "135240000000001", 100, true},
      {"cancelada sem atualizar", 101, Cancelamento, false, true, "135240000000002", 100, true},
      {"cancelada atualizando", 101, Cancelamento, true, true, "135240000000002", 100, true},
  };
  for (const auto& Caso : Casos) {
    const std::string Resposta = RetornoSituacao(Caso.cStat, Chave, Caso.Resto);
    EXPECT_EQ(ValidaContraEsquema(Resposta, "retConsSitNFe_v4.00.xsd"), "") << Caso.Caso;
    Sefaz->Responde("POST", CaminhoConsulta, "", {200, Envelope("nfeResultMsg", Resposta)});
  }
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Caso);
    C.Geral().AtualizarXMLCancelado = Caso.AtualizarXMLCancelado;
    TNFeConsulta Consulta(*NFe, NFe->Notas());
    Consulta.AtribuiChave(Chave);
    Consulta.ExtrairEventos = true;
    EXPECT_EQ(Consulta.Executa(), Caso.Sucesso);
    EXPECT_EQ(Consulta.cStat, Caso.cStat);
    EXPECT_EQ(Consulta.Protocolo, Caso.Protocolo);
    EXPECT_EQ(Nota.PegaCStat() == 0 ? 0 : Nota.NFe.procNFe.nProt.empty() ? -1 : 100,
              Caso.StatusNota);
    EXPECT_EQ(Nota.TextoXml.find("<nfeProc") != std::string::npos, Caso.Processada);
    if (Caso.cStat == 101) {
      EXPECT_EQ(Consulta.Msg, "Evento registrado e vinculado a NF-e");
      EXPECT_EQ(Nota.PegaCStat(), 101);
      EXPECT_EQ(Nota.NFe.procNFe.nProt,
                Caso.AtualizarXMLCancelado ? "135240000000002" : "135240000000001");
      EXPECT_TRUE(Consulta.XMLNFeDFe.starts_with(std::string(DeclaracaoXmlUtf8) +
                                                 "<NFeDFe><procNFe versao=\"4.00\"><NFe "))
          << Consulta.XMLNFeDFe;
      EXPECT_NE(Consulta.XMLNFeDFe.find("</protNFe></procNFe><procEventoNFe versao=\"4.00\">"
                                        "<procEventoNFe versao=\"1.00\"><evento"),
                std::string::npos);
    }
  }
  const std::vector<TRequisicaoRecebida> Consultas = Recebidas(CaminhoConsulta);
  ASSERT_FALSE(Consultas.empty());
  EXPECT_EQ(Consultas[0].SoapAction, Wsdl + "NFeConsultaProtocolo4/nfeConsultaNF");
  EXPECT_EQ(ValidaContraEsquema(ConteudoSemCaixa(Consultas[0].Corpo, "nfeDadosMsg").value_or(""),
                                "consSitNFe_v4.00.xsd"),
            "");
  EXPECT_TRUE(fs::exists(FPasta / "docs" / (Chave + "-ped-sit.xml")));
  std::vector<std::string> Salvos;
  for (const auto& Item : fs::recursive_directory_iterator(FPasta))
    Salvos.push_back(Item.path().filename().string());
  for (const std::string& Nome :
       {Chave + "-NFeDFe.xml", "110111" + Chave + "01-procEventoNFe.xml"})
    EXPECT_NE(std::find(Salvos.begin(), Salvos.end(), Nome), Salvos.end()) << Nome;
}

TEST_F(NFeWebServices, ConsultaChaveInvalida) {
  TNFeConsulta Consulta(*NFe, NFe->Notas());
  EXPECT_EQ(Falha([&] { Consulta.AtribuiChave("3524"); }), "Chave \"3524\" inválida.");
  EXPECT_TRUE(Consulta.NFeChave().empty());
}

TEST_F(NFeWebServices, InutilizacaoDeNumeros) {
  GravaArquivo(FPasta / "servicos.ini",
               "[NFe_SP_H]\nNfeInutilizacao_4.00=" + Sefaz->Url(CaminhoInutilizacao) +
                   "\n[NFe_SVC-AN_H]\nNfeInutilizacao_4.00=" + Sefaz->Url("/svc") + "\n");
  TConfiguracoesNFe& C = NFe->Configuracoes();
  C.Arquivos().PathInu = (FPasta / "inu").string();
  C.Geral().FormaEmissao = teSVCAN;
  const struct {
    int cStat;
    bool Sucesso;
    bool Processado;
  } Casos[] = {{102, true, true}, {563, false, true}, {241, false, false}};
  for (const auto& Caso : Casos) {
    const std::string Resposta = RetornoInutilizacao(Caso.cStat);
    EXPECT_EQ(ValidaContraEsquema(Resposta, "retInutNFe_v4.00.xsd"), "") << Caso.cStat;
    Sefaz->Responde("POST", CaminhoInutilizacao, "", {200, Envelope("nfeResultMsg", Resposta)});
  }
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.cStat);
    TNFeInutilizacao Inutilizacao(*NFe);
    Inutilizacao.CNPJ = TCertificadosTeste::Cnpj;
    Inutilizacao.Ano = 2024;
    Inutilizacao.Serie = 1;
    Inutilizacao.NumeroInicial = 10;
    Inutilizacao.NumeroFinal = 12;
    Inutilizacao.AtribuiJustificativa("  Numeração pulada  ");
    EXPECT_EQ(Inutilizacao.Executa(), Caso.Sucesso);
    EXPECT_EQ(Inutilizacao.cStat, Caso.cStat);
    EXPECT_EQ(Inutilizacao.XMLProcInutNFe.empty(), !Caso.Processado);
    if (!Caso.Processado) continue;
    EXPECT_EQ(ValidaContraEsquema(Inutilizacao.XMLProcInutNFe.substr(DeclaracaoXmlUtf8.size()),
                                  "procInutNFe_v4.00.xsd"),
              "");
    EXPECT_TRUE(fs::path(Inutilizacao.NomeArquivo).filename().string().ends_with(
        "-procInutNFe.xml"));
    EXPECT_EQ(LeArquivo(Inutilizacao.NomeArquivo), Inutilizacao.XMLProcInutNFe);
  }
  const std::vector<TRequisicaoRecebida> Pedidos = Sefaz->Recebidas();
  ASSERT_EQ(Pedidos.size(), 3u);
  EXPECT_EQ(Pedidos[0].Caminho, CaminhoInutilizacao);
  EXPECT_EQ(Pedidos[0].SoapAction, Wsdl + "NFeInutilizacao4/nfeInutilizacaoNF");
  EXPECT_EQ(ValidaContraEsquema(ConteudoSemCaixa(Pedidos[0].Corpo, "nfeDadosMsg").value_or(""),
                                "inutNFe_v4.00.xsd"),
            "");
}

TEST_F(NFeWebServices, JustificativaDaInutilizacao) {
  const struct {
    std::string Texto;
    std::string Erro;
  } Casos[] = {
      {"   ", "Informar uma Justificativa para Inutilização de numeração da Nota Fiscal Eletronica"},
      {" Numeração pula ",
       "A Justificativa para Inutilização de numeração da Nota Fiscal Eletronica deve ter no "
       "minimo 15 caracteres"},
      {" Numeração pulad ", ""},
  };
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Texto);
    TNFeInutilizacao Inutilizacao(*NFe);
    EXPECT_EQ(Falha([&] { Inutilizacao.AtribuiJustificativa(Caso.Texto); }), Caso.Erro);
    EXPECT_EQ(Inutilizacao.Justificativa(), Caso.Erro.empty() ? Utf8::Apara(Caso.Texto) : "");
  }
}

TEST_F(NFeWebServices, VinteCartasNumLote) {
  NFe->Configuracoes().Arquivos().PathEvento = (FPasta / "eventos").string();
  GravaArquivo(FPasta / "servicos.ini",
               "[NFe_SP_H]\nRecepcaoEvento_4.00=" + Sefaz->Url(CaminhoEvento) + "\n");
  const std::string Chave = "35240611444777000161550010000000011000000015";
  TEventoNFe& Lote = NFe->LoteEventos();
  std::string Respostas;
  for (int S = 1; S <= 20; ++S) {
    NovaCarta(Lote, Chave, S);
    // Answered in reverse order: matched by sequence, not by position.
    const int cStat = S == 2 ? 136 : S == 3 ? 155 : S == 4 ? 573 : 135;
    Respostas = RespostaEvento(Chave, S, cStat) + Respostas;
  }
  const std::string Resposta = RetornoEventos(Respostas);
  EXPECT_EQ(ValidaContraEsquema(Resposta, "retEnvEvento_v1.00.xsd"), "");
  Sefaz->Responde("POST", CaminhoEvento, "", {200, Envelope("nfeResultMsg", Resposta)});
  TNFeEnvEvento Envio(*NFe, Lote);
  Envio.IdLote = 42;
  ASSERT_TRUE(Envio.Executa());

  const std::vector<TRequisicaoRecebida> Pedidos = Sefaz->Recebidas();
  ASSERT_EQ(Pedidos.size(), 1u);
  EXPECT_EQ(Pedidos[0].SoapAction, Wsdl + "NFeRecepcaoEvento4/nfeRecepcaoEvento");
  const std::string Enviado = ConteudoSemCaixa(Pedidos[0].Corpo, "nfeDadosMsg").value_or("");
  EXPECT_EQ(ValidaContraEsquema(Enviado, "envEvento_v1.00.xsd"), "");
  size_t Assinaturas = 0;
  for (size_t P = Enviado.find("<Signature "); P != std::string::npos;
       P = Enviado.find("<Signature ", P + 1))
    ++Assinaturas;
  EXPECT_EQ(Assinaturas, 20u);
  EXPECT_TRUE(fs::exists(FPasta / "docs" / "42-ped-eve.xml"));
  for (int S = 1; S <= 20; ++S) {
    SCOPED_TRACE(S);
    const TInfEventoCollectionItem& Item = Lote.Evento.PegaItemNFe(S - 1);
    EXPECT_EQ(Item.RetInfEvento.cStat, S == 2 ? 136 : S == 3 ? 155 : S == 4 ? 573 : 135);
    if (S == 4) {
      EXPECT_TRUE(Item.RetInfEvento.XML.empty());
      EXPECT_TRUE(Item.RetInfEvento.nProt.empty());
      continue;
    }
    EXPECT_EQ(Item.RetInfEvento.nProt, "1352400000" + std::to_string(10000 + S));
    const std::string& Processado = Item.RetInfEvento.XML;
    ASSERT_TRUE(Processado.starts_with(DeclaracaoXmlUtf8));
    EXPECT_EQ(ValidaContraEsquema(Processado.substr(DeclaracaoXmlUtf8.size()),
                                  "procEventoNFe_v1.00.xsd"),
              "");
    EXPECT_NE(Processado.find("Rua A &amp; B &lt;fundos&gt;"), std::string::npos);
    EXPECT_NE(Processado.find("<nSeqEvento>" + std::to_string(S) + "</nSeqEvento>"),
              std::string::npos);
  }
  size_t Salvos = 0;
  for (const auto& Item : fs::recursive_directory_iterator(FPasta / "eventos"))
    Salvos += Item.path().filename().string().ends_with("-procEventoNFe.xml");
  EXPECT_EQ(Salvos, 19u);
}

// With accents removed (the default), the ordinal indicators become their
// letters and the dashes a hyphen: the letter keeps every character.
TEST_F(NFeWebServices, CartaSemAcentosGuardaCadaCaractere) {
  GravaArquivo(FPasta / "servicos.ini",
               "[NFe_SP_H]\nRecepcaoEvento_4.00=" + Sefaz->Url(CaminhoEvento) + "\n");
  const std::string Chave = "35240611444777000161550010000000011000000015";
  Sefaz->Responde("POST", CaminhoEvento, "",
                  {200, Envelope("nfeResultMsg", RetornoEventos(RespostaEvento(Chave, 1, 135)))});
  ASSERT_TRUE(NFe->Configuracoes().Geral().RetirarAcentos);
  TEventoNFe Lote;
  NovaCarta(Lote, Chave, 1).detEvento.xCorrecao = "Entrega no nº 12 – sala 3 — 1ª porta";
  TNFeEnvEvento Envio(*NFe, Lote);
  Envio.IdLote = 9;
  ASSERT_TRUE(Envio.Executa());
  const std::vector<TRequisicaoRecebida> Pedidos = Sefaz->Recebidas();
  ASSERT_EQ(Pedidos.size(), 1u);
  EXPECT_NE(Pedidos[0].Corpo.find("<xCorrecao>Entrega no no 12 - sala 3 - 1a porta</xCorrecao>"),
            std::string::npos)
      << Pedidos[0].Corpo;
}

TEST_F(NFeWebServices, EventosPorAmbiente) {
  GravaArquivo(FPasta / "servicos.ini",
               "[NFe_SP_H]\nRecepcaoEvento_4.00=" + Sefaz->Url("/sp") +
                   "\n[NFe_AN_H]\nRecepcaoEvento_4.00=" + Sefaz->Url("/an") +
                   "\n[NFe_SVC-AN_H]\nRecepcaoEvento_4.00=" + Sefaz->Url("/svc") + "\n");
  const std::string Chave = "35240611444777000161550010000000011000000015";
  const struct {
    const char* Caso;
    TdfTpEvento Tipo;
    TdfTipoEmissao Emissao;
    const char* Caminho;
    const char* Codigo;
  } Casos[] = {
      {"ciência ao ambiente nacional", evManifDestCiencia, teNormal, "/an", "210210"},
      {"carta na contingência SVC", evCCe, teSVCAN, "/svc", "110110"},
      {"carta ao estado", evCCe, teNormal, "/sp", "110110"},
  };
  for (const auto& C : Casos)
    Sefaz->Responde("POST", C.Caminho, "",
                    {200, Envelope("nfeResultMsg",
                                   RetornoEventos(RespostaEvento(Chave, 1, 135, C.Codigo)))});
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    NFe->Configuracoes().Geral().FormaEmissao = C.Emissao;
    TEventoNFe Lote;
    TInfEvento& E = NovaCarta(Lote, Chave, 1);
    E.tpEvento = C.Tipo;
    if (C.Tipo != evCCe) E.detEvento = TDetEvento{};
    E.CNPJ = TCertificadosTeste::Cnpj;
    TNFeEnvEvento Envio(*NFe, Lote);
    Envio.IdLote = 7;
    EXPECT_TRUE(Envio.Executa());
    const std::vector<TRequisicaoRecebida> Pedidos = Sefaz->Recebidas();
    ASSERT_FALSE(Pedidos.empty());
    EXPECT_EQ(Pedidos.back().Caminho, C.Caminho);
    EXPECT_EQ(ValidaContraEsquema(ConteudoSemCaixa(Pedidos.back().Corpo, "nfeDadosMsg").value_or(""),
                                  "envEvento_v1.00.xsd"),
              "");
  }
}

TEST_F(NFeWebServices, EventoInvalidoNaoSai) {
  GravaArquivo(FPasta / "servicos.ini", "[NFe_SP_H]\nRecepcaoEvento_4.00=" +
                                            Sefaz->Url(CaminhoEvento) + "\n[NFe_AN_H]\n" +
                                            "RecepcaoEvento_4.00=" + Sefaz->Url("/an") + "\n");
  TEventoNFe Lote;
  NovaCarta(Lote, "35240611444777000161550010000000011000000015", 1).detEvento.xCorrecao = "curta";
  TNFeEnvEvento Envio(*NFe, Lote);
  Envio.IdLote = 8;
  const std::string Erro = Falha([&] { Envio.Executa(); });
  EXPECT_TRUE(Erro.starts_with("Falha na validação")) << Erro;
  TEventoNFe SemSchema;
  NovaCarta(SemSchema, "35240611444777000161550010000000011000000015", 1).tpEvento = evEncerramento;
  TNFeEnvEvento Outro(*NFe, SemSchema);
  const std::string Erro2 = Falha([&] { Outro.Executa(); });
  EXPECT_TRUE(Erro2.starts_with("Falha na validação da Mensagem do Evento: ")) << Erro2;
  EXPECT_TRUE(Sefaz->Recebidas().empty());
  EXPECT_EQ(NFe->EstadoOperacao(), stIdle);
}

namespace {

std::string RetornoCadastro(int cStat, const std::string& UF) {
  const std::string Cadastro = "<infCad><IE>110042490114</IE><CNPJ>" +
                               std::string(TCertificadosTeste::Cnpj) + "</CNPJ><UF>" + UF +
                               "</UF><cSit>1</cSit><indCredNFe>1</indCredNFe><indCredCTe>4"
                               "</indCredCTe><xNome>EMPRESA DE TESTE LTDA</xNome></infCad>";
  return "<retConsCad xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"2.00\"><infCons>"
         "<verAplic>CAD</verAplic><cStat>" +
         std::to_string(cStat) + "</cStat><xMotivo>" +
         (cStat == 259 ? "Rejeição: CNPJ da consulta não cadastrado como contribuinte na UF"
                       : "Consulta cadastro com ocorrência") +
         "</xMotivo><UF>" + UF + "</UF><CNPJ>" + TCertificadosTeste::Cnpj +
         "</CNPJ><dhCons>2024-06-04T09:00:00-03:00</dhCons><cUF>" +
         std::to_string(ConverteSiglaUfEmCodigo(UF)) + "</cUF>" +
         (cStat == 259 ? "" : cStat == 112 ? Cadastro + Cadastro : Cadastro) +
         "</infCons></retConsCad>";
}

}  // namespace

TEST_F(NFeWebServices, ConsultaCadastro) {
  std::string Texto;
  for (const char* UF : {"SP", "MT"})
    Texto += std::string("[NFe_") + UF + "_H]\nNfeConsultaCadastro_4.00=" +
             Sefaz->Url(std::string("/cad/") + UF) + "\nNfeConsultaCadastro_3.10=" +
             Sefaz->Url(std::string("/cad/") + UF) + "\n";
  GravaArquivo(FPasta / "servicos.ini", Texto);
  const struct {
    const char* Caso;
    std::string UF;
    int cStat;
    bool Sucesso;
    const char* Caminho;
    const char* cUF;
  } Casos[] = {
      {"um cadastro no estado configurado", "", 111, true, "/cad/SP", "35"},
      {"dois cadastros", "SP", 112, true, "/cad/SP", "35"},
      {"não cadastrado", "SP", 259, false, "/cad/SP", "35"},
      {"Mato Grosso", "mt", 111, true, "/cad/MT", "51"},
  };
  for (const char* UF : {"SP", "MT"})
    for (const auto& C : Casos)
      if (std::string("/cad/") + UF == C.Caminho) {
        const std::string Resposta = RetornoCadastro(C.cStat, UF);
        EXPECT_EQ(ValidaContraEsquema(Resposta, "retConsCad_v2.00.xsd"), "") << C.Caso;
        Sefaz->Responde("POST", C.Caminho, "", {200, Envelope("nfeResultMsg", Resposta)});
      }
  TNFeConsultaCadastro Consulta(*NFe);
  Consulta.CNPJ = TCertificadosTeste::Cnpj;
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    Consulta.UF = C.UF;
    EXPECT_EQ(Consulta.Executa(), C.Sucesso);
    EXPECT_EQ(Consulta.cStat, C.cStat);
    EXPECT_EQ(Consulta.RetConsCad->InfCad.Quantidade(), C.cStat == 112 ? 2u : 1u);
    const TRequisicaoRecebida R = Sefaz->Recebidas().back();
    EXPECT_EQ(R.Caminho, C.Caminho);
    EXPECT_EQ(R.SoapAction, Wsdl + "CadConsultaCadastro4/consultaCadastro");
    const bool MT = C.UF == "mt";
    const std::string Corpo =
        ConteudoSemCaixa(R.Corpo, MT ? "consultaCadastro" : "nfeDadosMsg").value_or("");
    EXPECT_EQ(Corpo.starts_with("<nfeDadosMsg>"), MT) << R.Corpo;
    const std::string Pedido = MT ? ConteudoSemCaixa(Corpo, "nfeDadosMsg").value_or("") : Corpo;
    EXPECT_EQ(ValidaContraEsquema(Pedido, "consCad_v2.00.xsd"), "") << Pedido;
    EXPECT_NE(Pedido.find("versao=\"2.00\""), std::string::npos);
    EXPECT_EQ(Consulta.ElementoCorpo, "nfeDadosMsg");
  }
  NFe->Configuracoes().Geral().AtribuiVersaoDF(ve310);
  Consulta.UF = "";
  EXPECT_FALSE(Consulta.Executa());  // the last answer of the route, 259, again
  EXPECT_NE(Sefaz->Recebidas().back().Corpo.find("<cUF>35</cUF><versaoDados>2.00</versaoDados>"),
            std::string::npos)
      << Sefaz->Recebidas().back().Corpo;
}
