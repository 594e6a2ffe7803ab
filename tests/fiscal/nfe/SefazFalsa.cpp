#include "tests/fiscal/nfe/SefazFalsa.h"

#include <unistd.h>

#include <atomic>

#include "tests/fiscal/nfe/NotasTeste.h"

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
  GravaArquivo(FPasta / "servicos.ini", TabelaServicosNFe(Base, Base));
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
