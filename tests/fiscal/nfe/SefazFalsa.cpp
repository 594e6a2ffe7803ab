#include "tests/fiscal/nfe/SefazFalsa.h"

#include <unistd.h>

#include <atomic>

#include "tests/fiscal/nfe/NotasTeste.h"

std::string RetornoLote(int cStat, const std::string& Resto) {
  return "<retEnviNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\">" + Cabecalho +
         "<cStat>" + std::to_string(cStat) + "</cStat><xMotivo>" +
         (cStat == 103 ? "Lote recebido com sucesso" : "Lote processado") + "</xMotivo><cUF>35</cUF>" +
         Recebimento + Resto + "</retEnviNFe>";
}

std::string Protocolo(const std::string& Chave, int cStat, const std::string& Digest,
                      const std::string& nProt) {
  return "<protNFe versao=\"4.00\"><infProt>" + Cabecalho + "<chNFe>" + Chave + "</chNFe>" +
         Recebimento + (cStat == 204 ? "" : "<nProt>" + nProt + "</nProt>") + "<digVal>" +
         Digest + "</digVal><cStat>" + std::to_string(cStat) + "</cStat><xMotivo>" +
         (cStat == 204 ? "Rejeição: Duplicidade de NF-e" : "Autorizado o uso da NF-e") +
         "</xMotivo></infProt></protNFe>";
}

std::string RetornoRecibo(int cStat, const std::string& Protocolos) {
  return "<retConsReciNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\">" +
         Cabecalho + "<nRec>" + NumeroRecibo + "</nRec><cStat>" + std::to_string(cStat) +
         "</cStat><xMotivo>" +
         (cStat == 105 ? "Lote em processamento" : "Lote processado") + "</xMotivo><cUF>35</cUF>" +
         Recebimento + Protocolos + "</retConsReciNFe>";
}

std::string RetornoStatus(int cStat, const std::string& Versao, int cUF,
                          const std::string& dhRecbto) {
  return "<retConsStatServ xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"" + Versao +
         "\"><tpAmb>2</tpAmb><verAplic>SP_NFE_PL009_V4</verAplic><cStat>" + std::to_string(cStat) +
         "</cStat><xMotivo>" + (cStat == 107 ? "Serviço em Operação" : "Serviço Paralisado") +
         "</xMotivo><cUF>" + std::to_string(cUF) + "</cUF><dhRecbto>" + dhRecbto +
         "</dhRecbto><tMed>3</tMed><xObs>Sem observações</xObs></retConsStatServ>";
}

std::string Envelope(const std::string& Elemento, const std::string& Conteudo) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><soap:Envelope "
         "xmlns:soap=\"http://www.w3.org/2003/05/soap-envelope\"><soap:Body><" +
         Elemento + " xmlns=\"" + Wsdl + "NFeStatusServico4\">" + Conteudo + "</" + Elemento +
         "></soap:Body></soap:Envelope>";
}

std::string RetornoSituacao(int cStat, const std::string& Chave, const std::string& Resto) {
  return "<retConsSitNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\">" +
         Cabecalho + "<cStat>" + std::to_string(cStat) + "</cStat><xMotivo>" +
         (cStat == 217 ? "Rejeição: NF-e não consta na base de dados da SEFAZ"
                       : cStat == 101 ? "Cancelamento de NF-e homologado" : "Autorizado o uso da NF-e") +
         "</xMotivo><cUF>35</cUF>" + Recebimento + "<chNFe>" + Chave + "</chNFe>" + Resto +
         "</retConsSitNFe>";
}

TInfEvento& NovaCarta(TEventoNFe& Lote, const std::string& Chave, int Sequencia) {
  TInfEvento& E = Lote.Evento.CriaItemNFe().infEvento;
  E.tpAmb = taHomologacao;
  E.chNFe = Chave;
  E.dhEvento = EncodeDate(2024, 6, 4) + EncodeTime(9, 0, 0, 0);
  E.tpEvento = evCCe;
  E.nSeqEvento = Sequencia;
  E.versaoEvento = "1.00";
  E.detEvento.xCorrecao = "Endereço do destinatário: Rua A & B <fundos>";
  E.detEvento.AtribuiCondicaoUsoNFe("");
  return E;
}

std::string RespostaEvento(const std::string& Chave, int Sequencia, int cStat,
                           const char* Tipo) {
  return "<retEvento versao=\"1.00\"><infEvento>" + Cabecalho + "<cOrgao>35</cOrgao><cStat>" +
         std::to_string(cStat) + "</cStat><xMotivo>" +
         (cStat == 573 ? "Rejeição: Duplicidade de Evento" : "Evento registrado") +
         "</xMotivo><chNFe>" + Chave + "</chNFe><tpEvento>" + Tipo +
         "</tpEvento><nSeqEvento>" + std::to_string(Sequencia) +
         "</nSeqEvento><dhRegEvento>2024-06-04T09:01:00-03:00</dhRegEvento>" +
         (cStat == 573 ? "" : "<nProt>1352400000" + std::to_string(10000 + Sequencia) + "</nProt>") +
         "</infEvento></retEvento>";
}

std::string RetornoEventos(const std::string& Respostas) {
  return "<retEnvEvento xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"1.00\">"
         "<idLote>42</idLote>" +
         Cabecalho + "<cOrgao>35</cOrgao><cStat>128</cStat><xMotivo>Lote de Evento Processado" +
         "</xMotivo>" + Respostas + "</retEnvEvento>";
}

void NFeWebServices::SetUp() {
  static std::atomic<int> Contador = 0;
  FPasta = fs::temp_directory_path() /
           ("kv_nfews_" + std::to_string(getpid()) + "_" + std::to_string(++Contador));
  fs::create_directories(FPasta);
  NFe = std::make_unique<TVEZuNFe>();
  TConfiguracoesNFe& C = NFe->Configuracoes();
  C.ArquivoChave = (FPasta / "chave").string();
  C.Arquivos().AtribuiPathSalvar((FPasta / "docs").string());
  C.Arquivos().AtribuiPathSchemas(KV_ESQUEMAS_NFE);
  C.Arquivos().AtribuiIniServicos((FPasta / "servicos.ini").string());
  C.WebServices().AtribuiUF("SP");
  C.WebServices().Ambiente = taHomologacao;
  const TCertificadosTeste& T = CertificadosTeste();
  C.Certificados().AtribuiArquivoPFX(T.ClientePfx().string());
  C.Certificados().AtribuiSenha(TCertificadosTeste::Senha);
  C.Certificados().AtribuiArquivoCA(T.CA().string());
  NFe->OnGerarLog = [this](const std::string& Linha, bool&) { Log.push_back(Linha); };
  NFe->OnStatusChange = [this] { Estados.push_back(NFe->EstadoOperacao()); };
  Sefaz = std::make_unique<TServicoFalso>(TServicoFalso::TTls{
      T.ServidorCertificado().string(), T.ServidorChave().string(), T.CA().string()});
  ApontaServicos(Sefaz->Url(""));
}

void NFeWebServices::TearDown() {
  NFe.reset();
  fs::remove_all(FPasta);
}

void NFeWebServices::ApontaServicos(const std::string& Base) {
  std::string Texto;
  for (const char* Secao : {"NFe_SP", "NFe_BA", "NFe_RS", "NFe_SVC-AN", "NFCe_SP"}) {
    Texto += std::string("[") + Secao + "_H]\n";
    for (const char* Versao : {"3.10", "4.00"})
      Texto += std::string("NfeStatusServico_") + Versao + "=" + Base + CaminhoStatus +
               "\nNfeConsultaProtocolo_" + Versao + "=" + Base + CaminhoConsulta +
               "\nNfeAutorizacao_" + Versao + "=" + Base + CaminhoLote + "\nNfeRetAutorizacao_" +
               Versao + "=" + Base + CaminhoRecibo + "\n";
  }
  GravaArquivo(FPasta / "servicos.ini", Texto);
}

NotaFiscal& NFeWebServices::NovaNota(int Numero) {
  NotaFiscal& Nota = NFe->Notas().AdicionaNotaNFe();
  PreencheVendaEmpresa(Nota.NFe);
  Nota.NFe.emit.CNPJCPF = TCertificadosTeste::Cnpj;
  Nota.NFe.ide.tpAmb = taHomologacao;
  Nota.NFe.ide.nNF = Numero;
  Nota.NFe.ide.cNF = 10000000 + Numero;
  Nota.Assina();
  return Nota;
}

std::vector<TRequisicaoRecebida> NFeWebServices::Recebidas(const std::string& Caminho) const {
  std::vector<TRequisicaoRecebida> Lista;
  for (const TRequisicaoRecebida& R : Sefaz->Recebidas())
    if (R.Caminho == Caminho) Lista.push_back(R);
  return Lista;
}

void NFeWebServices::LigaIntegrador(TVEZuIntegrador& Integrador) {
  fs::create_directories(FPasta / "in");
  fs::create_directories(FPasta / "out");
  Integrador.AtribuiPastaInput((FPasta / "in").string());
  Integrador.AtribuiPastaOutput((FPasta / "out").string());
  NFe->AtribuiIntegrador(&Integrador);
}

std::string NFeWebServices::Falha(const std::function<void()>& Acao) {
  try {
    Acao();
  } catch (const EVEZuDFeException& E) {
    return E.what();
  }
  return {};
}
