/*
 * Reads and writes single keys of a settings file. Each call works out the path from the file name
 * and folder, opens a TIniFile of its own for one key and drops it, so nothing is kept here
 * between calls.
 */
#include "Lib/core/LibFuncoesIni.h"

#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoesData.h"
#include "platform/base/Texto.h"
#include "platform/os/IniFile.h"
#include "platform/os/Programa.h"

namespace {

// Folder "/tmp" and name "a.ini" give "/tmp/a.ini". The default name is looked up at each call, so
// a change of the environment's ArquivoIni takes effect at once.
TIniFile Arquivo(const std::string& Nome, const std::string& Pasta) {
  std::string Caminho = Pasta.empty() ? PastaDoPrograma() : Pasta;
  if (Caminho.back() != '/') Caminho += '/';
  return TIniFile(Caminho + (Nome.empty() ? KvAmbiente().ArquivoIni : Nome));
}

}  // namespace

std::string LeIni(const std::string& Secao, const std::string& Chave, const std::string& Padrao,
                  const std::string& NomeArquivo, const std::string& Pasta) {
  return Arquivo(NomeArquivo, Pasta).ReadString(Secao, Chave, Padrao);
}

void GravaIni(const std::string& Secao, const std::string& Chave, const std::string& Valor,
              const std::string& NomeArquivo, const std::string& Pasta) {
  Arquivo(NomeArquivo, Pasta).WriteString(Secao, Chave, Valor);
}

int LeIniInteiro(const std::string& Secao, const std::string& Chave, int Padrao, const std::string& NomeArquivo,
                 const std::string& Pasta) {
  return Arquivo(NomeArquivo, Pasta).ReadInteger(Secao, Chave, Padrao);
}

void GravaIniInteiro(const std::string& Secao, const std::string& Chave, int Valor, const std::string& NomeArquivo,
                     const std::string& Pasta) {
  Arquivo(NomeArquivo, Pasta).WriteInteger(Secao, Chave, Valor);
}

TDateTime LeIniDataHora(const std::string& Secao, const std::string& Chave, TDateTime Padrao,
                        const std::string& NomeArquivo, const std::string& Pasta) {
  // Read with an empty default, so that a missing key and a blank value both end in Padrao.
  const std::string Texto = Utf8::Apara(Arquivo(NomeArquivo, Pasta).ReadString(Secao, Chave, ""));
  // Only the part before the first blank is checked as a date: "05/03/2024 14:30" checks
  // "05/03/2024". Without a blank, find gives npos and substr takes the whole text.
  if (Texto.empty() || !EhDataValida(Texto.substr(0, Texto.find(' ')))) return Padrao;
  return TextoParaDataHora(Texto);
}
