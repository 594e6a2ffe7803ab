#pragma once
// The exchange with the fiscal "Integrador", a separate program that calls
// the web services in the system's place. Only files pass between them: a
// command is written as an XML file into the Integrador's input folder
// (first as ".tmp", then renamed, so that it never sees half a file), and
// the output folder is searched until an answer carrying the same session
// number appears; that answer is read and deleted.
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "fiscal/core/Gerador.h"
#include "fiscal/core/Leitor.h"
#include "platform/base/Erros.h"

class TVEZuDFe;

// A log line; setting Tratado keeps it out of the log file (and, for an
// error line of a fiscal component, keeps the error from being raised).
using TVEZuGravarLog = std::function<void(const std::string& ALogLine, bool& Tratado)>;
// May replace the session number drawn; 0 or less keeps the drawn one.
using TVEZuIntegradorGetNumeroSessao = std::function<void(int& NumeroSessao)>;

struct EIntegradorException : EVEZuException {
  using EVEZuException::EVEZuException;
};
struct EComandoIntegradorException : EVEZuException {
  using EVEZuException::EVEZuException;
};

class TIntegradorResposta {
public:
  int Identificador = 0;
  std::string Codigo;
  std::string Valor;

  // From the "Integrador" group; what is missing reads empty.
  void LeXml(const std::string& Xml);

private:
  TLeitor FLeitor;
};

// The frame of a command: session, component and method.
class TMetodo {
public:
  explicit TMetodo(TGerador& Gerador) : FGerador(Gerador) {}
  bool ComParametros = true;
  void GeraCabecalho(int NumeroSessao, const std::string& NomeComponente,
                     const std::string& NomeMetodo);
  void GeraRodape();

private:
  TGerador& FGerador;
};

class TParametro {
public:
  explicit TParametro(TGerador& Gerador) : FGerador(Gerador) {}
  // A value holding a CDATA section goes unescaped.
  void Gera(const std::string& Nome, const std::string& Valor);

private:
  TGerador& FGerador;
};

class TVEZuIntegrador;

class TComandoIntegrador {
public:
  explicit TComandoIntegrador(TVEZuIntegrador& Dono) : FDono(Dono) {}

  std::string PastaInput, PastaOutput, PastaBackup;
  int Timeout = 30;  // seconds
  // The wait never ends sooner than EsperaMinima; a command still in the
  // input folder after each IntervaloReenvio is written again.
  std::chrono::milliseconds EsperaMinima{25000};
  std::chrono::milliseconds IntervaloReenvio{5000};
  std::string UltimoErro;
  bool ErroTimeout = false;
  std::string UltimaResposta;
  TIntegradorResposta Resposta;

  // Writes the command and waits for its answer (Timeout seconds when
  // TempoLimite is below 1); answers the payload, or the whole answer when
  // its code is "EE". Raises EComandoIntegradorException without an answer.
  std::string EnviaEAguarda(int NumeroSessao, const std::string& NomeMetodo, int TempoLimite,
                            const std::string& Comando);
  // The text of the answer file of the session, which is deleted; empty when none.
  std::string LocalizaResposta(int NumeroSessao);
  // The content of "retorno", else of "Resposta"; an "Erro" group goes to UltimoErro.
  std::string ExtraiRetorno(const std::string& Resposta);
  void GravaBackup(const std::string& NomeArquivo, const std::string& Texto);
  void Limpa();

private:
  [[noreturn]] void GeraErro(const std::string& Mensagem);
  std::string GravaArquivoComando(const std::string& NomeArquivo, const std::string& Comando);

  TVEZuIntegrador& FDono;
  TLeitor FLeitor;
};

class TVEZuIntegrador {
public:
  TVEZuIntegrador();
  ~TVEZuIntegrador();
  TVEZuIntegrador(const TVEZuIntegrador&) = delete;
  TVEZuIntegrador& operator=(const TVEZuIntegrador&) = delete;

  // The folders get a final "/" when set.
  const std::string& LePastaInput() const { return FComando.PastaInput; }
  void AtribuiPastaInput(const std::string& Valor);
  const std::string& LePastaOutput() const { return FComando.PastaOutput; }
  void AtribuiPastaOutput(const std::string& Valor);
  // Where a copy of every command and answer is kept; empty keeps none.
  const std::string& LePastaBackup() const { return FComando.PastaBackup; }
  void AtribuiPastaBackup(const std::string& Valor) { FComando.PastaBackup = Valor; }
  int LeTimeout() const { return FComando.Timeout; }
  void AtribuiTimeout(int Valor) { FComando.Timeout = Valor; }
  bool ErroTimeout() const { return FComando.ErroTimeout; }
  TComandoIntegrador& ComandoIntegrador() { return FComando; }

  std::string ArqLOG;  // empty writes no log file
  TVEZuGravarLog OnGravarLog;
  TVEZuIntegradorGetNumeroSessao OnGetNumeroSessao;

  std::string NomeMetodo;
  std::string NomeComponente;
  int NumeroSessao = 0;
  std::vector<std::string> Parametros;  // "name=value"
  std::vector<std::string> Respostas;   // the answer's "|"-separated fields

  void Limpa();
  // "H" + the name in homologation.
  void DefineNomeMetodo(const std::string& Metodo, bool Homologacao);
  // Sends the command (with the session number as first parameter when
  // asked) and answers the answer's text, also split into Respostas.
  // Raises EIntegradorException without a method or an answer.
  std::string EnviaComando(bool IncluiNumeroSessao);
  std::string MontaComando();
  void GeraNumeroSessao();
  void RegistraLog(const std::string& Linha);
  [[noreturn]] void GeraErro(const std::string& Mensagem);

private:
  friend class TVEZuDFe;
  void GravaLinhaLog(const std::string& Linha);

  TGerador FGerador;
  TMetodo FEscritorMetodo{FGerador};
  TParametro FEscritorParametro{FGerador};
  TComandoIntegrador FComando{*this};
  std::vector<TVEZuDFe*> FComponentes;  // that refer to this one
};
