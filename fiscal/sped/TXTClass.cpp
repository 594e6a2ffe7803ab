#include "fiscal/sped/TXTClass.h"

#include <cerrno>
#include <cstdio>
#include <system_error>

#include "fiscal/sped/MascaraNumero.h"
#include "platform/base/Codificacao.h"
#include "platform/base/Numero.h"
#include "platform/base/Texto.h"

double ValorNumerico(const TNumeroOpcional& Valor) {
  if (std::holds_alternative<std::monostate>(Valor)) return 0;
  if (const double* Numero = std::get_if<double>(&Valor)) return *Numero;
  throw EVEZuTXTClassErro("Parâmetro \"Value\" não possui um valor numérico.");
}

namespace {

// The value with Decimais decimals and no separator: 12.5 with 2 gives "1250".
std::string DecimaisImplicitos(Currency Valor, int Decimais) {
  if (Decimais < 0) Decimais = 0;
  std::string Texto = Valor.ParaTexto(Decimais > 4 ? 4 : Decimais);
  if (Decimais > 4) Texto.append(Decimais - 4, '0');
  if (const size_t Ponto = Texto.find('.'); Ponto != std::string::npos) Texto.erase(Ponto, 1);
  return Texto;
}

[[noreturn]] void FalhaArquivo(const std::string& Acao, const std::string& NomeArquivo) {
  throw std::system_error(errno, std::generic_category(),
                          "Não foi possível " + Acao + " o arquivo \"" + NomeArquivo + "\"");
}

}  // namespace

int TVEZuTXTClass::AdicionaLinha(std::string_view Linha, bool FechaDelimitador) {
  std::string Texto = TrimString ? Utf8::Apara(Linha) : std::string(Linha);
  if (Texto.empty()) return -1;
  if (FechaDelimitador) Texto += Delimitador;
  FLinhas.push_back(std::move(Texto));
  const int Indice = static_cast<int>(FLinhas.size()) - 1;
  if (FLinhasBuffer > 0 && FLinhas.size() >= static_cast<size_t>(FLinhasBuffer)) GravaBuffer();
  return Indice;
}

std::string TVEZuTXTClass::CampoTexto(std::string_view Valor, int Tamanho, char Preenche,
                                      bool Nulo) const {
  if (Nulo && Valor.empty()) return Delimitador;
  std::string Texto(Valor);
  if (ReplaceDelimitador && !Delimitador.empty())
    for (size_t P = Texto.find(Delimitador); P != std::string::npos; P = Texto.find(Delimitador, P))
      Texto.erase(P, Delimitador.size());
  if (TrimString) Texto = Utf8::Apara(Texto);
  if (Tamanho > 0) {
    const size_t Caracteres = Utf8::Tamanho(Texto);
    const size_t Largura = static_cast<size_t>(Tamanho);
    if (Caracteres > Largura)
      Texto = Utf8::Copia(Texto, 0, Largura);
    else
      Texto.insert(0, Largura - Caracteres, Preenche);
  }
  return Delimitador + Texto;
}

std::string TVEZuTXTClass::CampoInteiro(int64_t Valor, int Tamanho, bool Nulo,
                                        char Preenche) const {
  if (Nulo && Valor == 0) return Delimitador;
  return CampoTexto(std::to_string(Valor), Tamanho, Preenche);
}

std::string TVEZuTXTClass::CampoData(TDateTime Valor, std::string_view Mascara, bool Nulo) const {
  if (Nulo && Valor == 0) return Delimitador;
  return Delimitador + FormatDateTime(Mascara, Valor);
}

std::string TVEZuTXTClass::CampoValor(Currency Valor, int Tamanho, int Decimais, bool Nulo,
                                      char Preenche, std::string_view Mascara) const {
  const std::string_view Formato = Mascara.empty() ? std::string_view(CurMascara) : Mascara;
  if (Nulo && Valor == Currency()) return Delimitador;
  if (!Formato.empty() && Formato != "#") return Delimitador + FormataMascara(Valor, Formato);
  const std::string Digitos = DecimaisImplicitos(Valor, Decimais);
  if (Nulo) return CampoInteiro(LeInteiro64(Digitos), Tamanho, true, Preenche);
  return CampoTexto(Digitos, Tamanho, Preenche);
}

std::string TVEZuTXTClass::CampoDecimal(double Valor, int Decimais, bool Nulo) const {
  if (Nulo && Valor == 0) return Delimitador;
  std::string Texto = TextoDecimal(Valor, Decimais < 1 ? 0 : Decimais);
  if (const size_t Ponto = Texto.find('.'); Ponto != std::string::npos) Texto[Ponto] = ',';
  return Delimitador + Texto;
}

std::string TVEZuTXTClass::CampoDecimalOpcional(const TNumeroOpcional& Valor, int Decimais) const {
  if (std::holds_alternative<std::monostate>(Valor)) return Delimitador;
  return CampoDecimal(ValorNumerico(Valor), Decimais);
}

std::string TVEZuTXTClass::CampoValorOpcional(const TNumeroOpcional& Valor, int Tamanho,
                                              std::string_view Mascara, char Preenche,
                                              int Decimais) const {
  if (std::holds_alternative<std::monostate>(Valor)) return Delimitador;
  return CampoValor(Currency::DeReal(ValorNumerico(Valor)), Tamanho, Decimais, false, Preenche,
                    Mascara);
}

void TVEZuTXTClass::Confere(bool Condicao, const std::string& Mensagem) const {
  if (!Condicao && OnError) OnError(Mensagem);
}

void TVEZuTXTClass::ConfereFmt(bool Condicao, std::string_view Padrao,
                               std::initializer_list<std::string_view> Argumentos) const {
  if (Condicao) return;
  std::string Mensagem;
  const std::string_view* Argumento = Argumentos.begin();
  for (size_t I = 0; I < Padrao.size(); ++I) {
    if (Padrao.compare(I, 2, "%s") == 0 && Argumento != Argumentos.end()) {
      Mensagem += *Argumento++;
      ++I;
    } else {
      Mensagem += Padrao[I];
    }
  }
  Confere(false, Mensagem);
}

void TVEZuTXTClass::GravaBuffer() {
  if (FNomeArquivo.empty()) throw EVEZuTXTClassErro("\"NomeArquivo\" não especificado");
  std::string Conteudo;
  for (const std::string& Linha : FLinhas) Conteudo += Utf8ParaWindows1252(Linha) + "\r\n";
  std::FILE* Arquivo = std::fopen(FNomeArquivo.c_str(), "ab");
  if (!Arquivo) FalhaArquivo("abrir", FNomeArquivo);
  const bool Gravou = std::fwrite(Conteudo.data(), 1, Conteudo.size(), Arquivo) == Conteudo.size();
  if (std::fclose(Arquivo) != 0 || !Gravou) FalhaArquivo("gravar", FNomeArquivo);
  if (FLinhasBuffer > 0) FLinhas.clear();
}

void TVEZuTXTClass::ApagaArquivo() {
  FLinhas.clear();
  if (!FNomeArquivo.empty() && std::remove(FNomeArquivo.c_str()) != 0 && errno != ENOENT)
    FalhaArquivo("apagar", FNomeArquivo);
}
