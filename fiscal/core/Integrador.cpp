#include "fiscal/core/Integrador.h"

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <thread>

#include "fiscal/core/Auxiliar.h"
#include "fiscal/core/DFe.h"
#include "fiscal/core/DFeUtil.h"
#include "platform/base/Codificacao.h"
#include "platform/base/DataHora.h"
#include "platform/base/Texto.h"

namespace fs = std::filesystem;

namespace {

using TRelogio = std::chrono::steady_clock;

std::string PastaComDelimitador(const std::string& Pasta) {
  return Pasta.empty() || Pasta.back() == '/' ? Pasta : Pasta + "/";
}

// The files hold single-byte text.
void GravaTexto(const fs::path& Arquivo, const std::string& Texto, std::ios::openmode Modo) {
  std::ofstream Saida(Arquivo, std::ios::binary | Modo);
  Saida << Utf8ParaWindows1252(Texto);
}

bool LeArquivoTexto(const fs::path& Arquivo, std::string& Texto) {
  std::ifstream Entrada(Arquivo, std::ios::binary);
  if (!Entrada) return false;
  std::stringstream Conteudo;
  Conteudo << Entrada.rdbuf();
  if (Entrada.bad()) return false;
  Texto = Conteudo.str();
  if (!Utf8::Valido(Texto)) Texto = Windows1252ParaUtf8(Texto);
  return true;
}

}  // namespace

void TIntegradorResposta::LeXml(const std::string& Xml) {
  Identificador = 0;
  Codigo.clear();
  Valor.clear();
  FLeitor.Arquivo = Xml;
  if (FLeitor.ExtraiGrupo(1, "Integrador").empty()) return;
  if (!FLeitor.ExtraiGrupo(2, "Identificador").empty())
    Identificador = static_cast<int>(FLeitor.LeCampo(ctInteiro, "valor").Inteiro());
  if (!FLeitor.ExtraiGrupo(2, "IntegradorResposta").empty()) {
    Codigo = FLeitor.LeCampo(ctTexto, "Codigo").Texto();
    Valor = FLeitor.LeCampo(ctTexto, "Valor").Texto();
  }
}

void TMetodo::GeraCabecalho(int NumeroSessao, const std::string& NomeComponente,
                            const std::string& NomeMetodo) {
  FGerador.GravaGrupo("Integrador");
  FGerador.GravaGrupo("Identificador");
  FGerador.GravaCampo(ctTexto, "", "Valor", 1, 99, 1, std::to_string(NumeroSessao),
                      "Valor do Identificador", false);
  FGerador.GravaGrupo("/Identificador");
  FGerador.GravaGrupo("Componente Nome=\"" + EscapaTextoXml(NomeComponente) + "\"");
  FGerador.GravaGrupo("Metodo Nome=\"" + EscapaTextoXml(NomeMetodo) + "\"");
  if (ComParametros) FGerador.GravaGrupo("Parametros");
}

void TMetodo::GeraRodape() {
  if (ComParametros) FGerador.GravaGrupo("/Parametros");
  FGerador.GravaGrupo("/Metodo");
  FGerador.GravaGrupo("/Componente");
  FGerador.GravaGrupo("/Integrador");
}

void TParametro::Gera(const std::string& Nome, const std::string& Valor) {
  FGerador.GravaGrupo("Parametro");
  FGerador.GravaCampo(ctTexto, "", "Nome", 1, 99, 1, Nome, "Nome do Parâmetro", false);
  FGerador.GravaCampo(ctTexto, "", "Valor", 1, 99, 1, Valor, "Valor do Parâmetro", false);
  FGerador.GravaGrupo("/Parametro");
}

// The exchange of files.

void TComandoIntegrador::Limpa() {
  UltimoErro.clear();
  UltimaResposta.clear();
  ErroTimeout = false;
  Resposta.LeXml("");
}

void TComandoIntegrador::GeraErro(const std::string& Mensagem) {
  FDono.RegistraLog("EComandoIntegradorException: " + Mensagem);
  throw EComandoIntegradorException(Mensagem);
}

std::string TComandoIntegrador::GravaArquivoComando(const std::string& NomeArquivo,
                                                    const std::string& Comando) {
  const std::string Temporario = fs::path(NomeArquivo).replace_extension(".tmp").string();
  const std::string Final = fs::path(NomeArquivo).replace_extension(".xml").string();
  FDono.RegistraLog("Criando arquivo: " + Temporario);
  {
    std::ofstream Saida(Temporario, std::ios::binary | std::ios::trunc);
    if (!Saida) throw EInOutError("Não foi possível criar o arquivo " + Temporario + ".");
    Saida << Utf8ParaWindows1252(Comando);
  }
  if (!fs::exists(Temporario)) GeraErro("Erro ao criar o arquivo: " + Temporario);
  GravaBackup(Temporario, Comando);
  FDono.RegistraLog("Renomeando arquivo: " + Temporario + " para: " + Final);
  std::error_code Erro;
  fs::rename(Temporario, Final, Erro);
  if (Erro) GeraErro("Erro ao renomear o arquivo: " + Temporario + " para: " + Final);
  return Final;
}

std::string TComandoIntegrador::EnviaEAguarda(int NumeroSessao, const std::string& NomeMetodo,
                                              int TempoLimite, const std::string& Comando) {
  Limpa();
  const std::string Sessao = std::to_string(NumeroSessao);
  const std::string Base = PastaInput + Utf8::Minusculas(NomeMetodo) + "-" + Sessao;
  std::string ArquivoComando = GravaArquivoComando(Base, Comando);

  const auto Inicio = TRelogio::now();
  const auto Segundos = std::chrono::seconds(TempoLimite < 1 ? Timeout : TempoLimite);
  const auto Prazo = Inicio + std::max<std::chrono::milliseconds>(Segundos, EsperaMinima);
  auto Conferencia = Inicio + IntervaloReenvio;
  std::string Texto = LocalizaResposta(NumeroSessao);
  while (Texto.empty() && TRelogio::now() < Prazo) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    if (TRelogio::now() >= Conferencia) {
      Conferencia = TRelogio::now() + IntervaloReenvio;
      // Not taken by the Integrador: written again under a new name.
      if (fs::exists(ArquivoComando)) {
        FDono.RegistraLog("Apagando arquivo não processado: " + ArquivoComando);
        std::error_code Ignorado;
        fs::remove(ArquivoComando, Ignorado);
        ArquivoComando = GravaArquivoComando(Base + "-" + FormatDateTime("hhnnss", Now()), Comando);
      }
    }
    Texto = LocalizaResposta(NumeroSessao);
  }
  if (fs::exists(ArquivoComando)) {
    FDono.RegistraLog("Apagando arquivo: " + ArquivoComando);
    std::error_code Ignorado;
    fs::remove(ArquivoComando, Ignorado);
  }
  if (Texto.empty()) {
    ErroTimeout = true;
    GeraErro("Sem Resposta do Integrador");
  }
  GravaBackup(NomeMetodo + "-resposta-" + Sessao + ".xml", Texto);
  FDono.RegistraLog("RespostaIntegrador: " + Texto);
  UltimaResposta = Texto;
  Resposta.LeXml(Texto);
  return Resposta.Codigo == "EE" ? Texto : ExtraiRetorno(Texto);
}

std::string TComandoIntegrador::LocalizaResposta(int NumeroSessao) {
  FDono.RegistraLog(FormatDateTime("dd/mm/yyyy hh:nn:ss", Now()) +
                    " - AguardaArqResposta, sessao: " + std::to_string(NumeroSessao));
  std::vector<fs::path> Arquivos;
  std::error_code Erro;
  for (const fs::directory_entry& Item : fs::directory_iterator(PastaOutput, Erro))
    if (Item.path().extension() == ".xml") Arquivos.push_back(Item.path());
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  for (const fs::path& Arquivo : Arquivos) {
    std::string Texto;
    // A file the Integrador still holds is read again, five times at most.
    for (int Tentativa = 1; !LeArquivoTexto(Arquivo, Texto) && Tentativa <= 5; ++Tentativa) {
      Texto.clear();
      std::this_thread::sleep_for(std::chrono::milliseconds(500));
    }
    FLeitor.Arquivo = Texto;
    if (FLeitor.ExtraiGrupo(1, "Identificador").empty()) continue;
    if (FLeitor.LeCampo(ctInteiro, "Valor").Inteiro() != NumeroSessao) continue;
    fs::remove(Arquivo, Erro);
    return Utf8::Apara(Texto);
  }
  return {};
}

std::string TComandoIntegrador::ExtraiRetorno(const std::string& Texto) {
  std::optional<std::string> Retorno = ConteudoSemCaixa(Texto, "retorno");
  if (!Retorno) Retorno = ConteudoSemCaixa(Texto, "Resposta");
  FLeitor.Arquivo = Texto;
  const std::string Erro = FLeitor.ExtraiGrupo(1, "Erro");
  if (!Erro.empty()) UltimoErro = Erro;
  if (Retorno) return *Retorno;
  return Erro.empty() ? Texto : std::string();
}

void TComandoIntegrador::GravaBackup(const std::string& NomeArquivo, const std::string& Texto) {
  if (PastaBackup.empty()) return;
  const fs::path Pasta = fs::path(PastaBackup) / FormatDateTime("yyyymmdd", Now());
  fs::create_directories(Pasta);
  GravaTexto(Pasta / fs::path(NomeArquivo).filename().replace_extension(".xml"), Texto,
             std::ios::trunc);
}

// The component.

TVEZuIntegrador::TVEZuIntegrador() {
  AtribuiPastaInput("/Integrador/Input/");
  AtribuiPastaOutput("/Integrador/Output/");
  Limpa();
}

TVEZuIntegrador::~TVEZuIntegrador() {
  for (TVEZuDFe* Componente : FComponentes) Componente->FIntegrador = nullptr;
}

void TVEZuIntegrador::AtribuiPastaInput(const std::string& Valor) {
  FComando.PastaInput = PastaComDelimitador(Valor);
}

void TVEZuIntegrador::AtribuiPastaOutput(const std::string& Valor) {
  FComando.PastaOutput = PastaComDelimitador(Valor);
}

void TVEZuIntegrador::Limpa() {
  NumeroSessao = 0;
  NomeMetodo.clear();
  NomeComponente.clear();
  Parametros.clear();
}

void TVEZuIntegrador::DefineNomeMetodo(const std::string& Metodo, bool Homologacao) {
  NomeMetodo = Homologacao ? "H" + Metodo : Metodo;
}

void TVEZuIntegrador::GeraNumeroSessao() {
  static std::mt19937 Gerador{std::random_device{}()};
  const int Sorteado = std::uniform_int_distribution<int>(0, 999998)(Gerador);
  NumeroSessao = Sorteado;
  if (OnGetNumeroSessao) OnGetNumeroSessao(NumeroSessao);
  if (NumeroSessao <= 0) NumeroSessao = Sorteado;
}

std::string TVEZuIntegrador::MontaComando() {
  FGerador.ArquivoFormatoXML.clear();
  FGerador.ArquivoFormatoTXT.clear();
  FGerador.ListaDeAlertas.clear();
  FEscritorMetodo.GeraCabecalho(NumeroSessao, NomeComponente, NomeMetodo);
  for (const std::string& Linha : Parametros) {
    const size_t Igual = Linha.find('=');
    FEscritorParametro.Gera(Linha.substr(0, Igual),
                            Igual == std::string::npos ? std::string() : Linha.substr(Igual + 1));
  }
  FEscritorMetodo.GeraRodape();
  return FGerador.ArquivoFormatoXML;
}

std::string TVEZuIntegrador::EnviaComando(bool IncluiNumeroSessao) {
  Respostas.clear();
  FComando.Limpa();
  GeraNumeroSessao();
  const std::string Sessao = std::to_string(NumeroSessao);
  if (IncluiNumeroSessao) Parametros.insert(Parametros.begin(), "numeroSessao=" + Sessao);
  if (NomeMetodo.empty()) GeraErro("NomeMetodo não definido");
  const std::string Comando = MontaComando();
  const std::string Metodo = NomeMetodo + "-" + FormatDateTime("yyyymmddhhnnss", Now());
  RegistraLog("Sessão: " + Sessao + ", Dados: " + Comando);
  std::string Resposta = FComando.EnviaEAguarda(NumeroSessao, Metodo, 0, Comando);
  RegistraLog("Sessão: " + Sessao + ", Resposta: " + Resposta);
  if (Resposta.empty())
    GeraErro(FComando.UltimoErro.empty() ? "Sem resposta do Integrador" : FComando.UltimoErro);
  if (Resposta.starts_with("\\\"")) Resposta.erase(0, 2);
  for (size_t Inicio = 0;;) {
    const size_t Barra = Resposta.find('|', Inicio);
    Respostas.push_back(Resposta.substr(Inicio, Barra - Inicio));
    if (Barra == std::string::npos) break;
    Inicio = Barra + 1;
  }
  return Resposta;
}

void TVEZuIntegrador::RegistraLog(const std::string& Linha) {
  bool Tratado = false;
  if (OnGravarLog) OnGravarLog(Linha, Tratado);
  if (!Tratado) GravaLinhaLog(Linha);
}

void TVEZuIntegrador::GravaLinhaLog(const std::string& Linha) {
  if (ArqLOG.empty()) return;
  GravaTexto(ArqLOG, FormatDateTime("dd/mm/yy hh:nn:ss:zzz", Now()) + " - " + Linha + "\n",
             std::ios::app);
}

void TVEZuIntegrador::GeraErro(const std::string& Mensagem) {
  RegistraLog("EIntegradorException: " + Mensagem);
  throw EIntegradorException(Mensagem);
}
