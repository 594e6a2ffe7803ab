#include "fiscal/core/Leitor.h"

#include <fstream>

#include "fiscal/core/Auxiliar.h"
#include "fiscal/core/CaixaAscii.h"
#include "fiscal/core/DFeException.h"
#include "platform/base/DataHora.h"
#include "platform/base/Erros.h"
#include "platform/base/Numero.h"
#include "platform/base/Texto.h"
#include "platform/base/TextoLivre.h"

namespace {

constexpr size_t Ausente = std::string_view::npos;

// The closing tags of TagFim from a position on, "</tag>" or else "</tag:":
// where each starts and where it ends (after its ">"). Once "</tag>" is
// missed from a position it is not looked for again after it.
struct TFechamento {
  size_t Inicio = Ausente, Fim = Ausente;
};

struct TBuscaFechamento {
  explicit TBuscaFechamento(std::string_view TagFim, bool SemSimples = false)
      : Simples("</" + std::string(TagFim) + ">"),
        Prefixado("</" + std::string(TagFim) + ":"),
        SemSimples(SemSimples) {}

  TFechamento Localiza(std::string_view Texto, size_t Inicio) {
    size_t Pos = SemSimples ? Ausente : ProcuraTrecho(Texto, Simples, Inicio);
    if (Pos == Ausente) {
      SemSimples = true;
      Pos = ProcuraTrecho(Texto, Prefixado, Inicio);
    }
    if (Pos == Ausente) return {};
    const size_t Maior = Texto.find('>', Pos);
    return {Pos, Maior == Ausente ? Texto.size() : Maior + 1};
  }

  std::string Simples, Prefixado;
  bool SemSimples;
};

// Characters Inicio (from 1) on, Tamanho of them, of a date or time text.
int Parte(std::string_view Texto, size_t Inicio, size_t Tamanho) {
  const std::string_view Trecho =
      Inicio > Texto.size() ? std::string_view() : Texto.substr(Inicio - 1, Tamanho);
  const auto Valor = TentaLeInteiro64(Trecho);
  if (!Valor) throw EConvertError("\"" + std::string(Trecho) + "\" não é um número válido.");
  return static_cast<int>(*Valor);
}

// Seconds that do not read count as 0.
int Segundos(std::string_view Texto, size_t Inicio) {
  const std::string_view Trecho =
      Inicio > Texto.size() ? std::string_view() : Texto.substr(Inicio - 1, 2);
  return static_cast<int>(TentaLeInteiro64(Trecho).value_or(0));
}

TDateTime Hora(std::string_view Texto, size_t H, size_t M, size_t S) {
  return EncodeTime(Parte(Texto, H, 2), Parte(Texto, M, 2), Segundos(Texto, S), 0);
}

TDateTime DataHoraXml(std::string_view Texto) {
  if (Texto.find('/') == Ausente)
    return EncodeDate(Parte(Texto, 1, 4), Parte(Texto, 6, 2), Parte(Texto, 9, 2)) +
           Hora(Texto, 12, 15, 18);
  const TDateTime Data = EncodeDate(Parte(Texto, 7, 4), Parte(Texto, 4, 2), Parte(Texto, 1, 2));
  const bool Separada = Texto.size() >= 11 && (Texto[10] == 'T' || Texto[10] == ' ');
  return Data + (Separada ? Hora(Texto, 12, 15, 18) : Hora(Texto, 11, 14, 17));
}

int64_t InteiroDosDigitos(std::string_view Texto, bool Bits64) {
  std::string Digitos;
  for (char C : Texto)
    if (C >= '0' && C <= '9') Digitos += C;
  const auto Valor = TentaLeInteiro64(Digitos);
  if (!Valor || (!Bits64 && *Valor > 2147483647)) return 0;
  return *Valor;
}

// The number's text with "." for its decimal point and no other separator.
std::string TextoDoDecimal(std::string Texto, int Casas, bool FloatIsIntString) {
  if (FloatIsIntString) {
    if (Texto.size() < static_cast<size_t>(Casas)) Texto.insert(0, Casas - Texto.size(), '0');
    Texto.insert(Texto.size() - static_cast<size_t>(Casas), 1, '.');
  } else {
    const size_t Ultimo = Texto.find_last_of(".,");
    if (Ultimo != Ausente) {
      std::string SemSeparadores;
      for (size_t I = 0; I < Texto.size(); ++I)
        if (I == Ultimo)
          SemSeparadores += '.';
        else if (Texto[I] != '.' && Texto[I] != ',')
          SemSeparadores += Texto[I];
      Texto = std::move(SemSeparadores);
    }
  }
  if (Texto.starts_with('.')) Texto.insert(0, 1, '0');
  return Texto;
}

double Decimal(const std::string& Texto, int Casas, bool FloatIsIntString) {
  return static_cast<double>(TentaLeReal(TextoDoDecimal(Texto, Casas, FloatIsIntString)).value_or(0));
}

// The trimmed content of the first field Tag of Grupo, searched in its
// upper-case copy. Not found counts as position 0, before everything; a field
// that stands after the limit tag belongs to a later group.
std::string ConteudoDoCampo(std::string_view Grupo, std::string_view Maiusculo,
                            const std::string& Tag, const std::string& Limite) {
  const std::string Abre = "<" + Tag + ">", Fecha = "</" + Tag + ">";
  const size_t A = ProcuraTrecho(Maiusculo, Abre);
  const size_t F = ProcuraTrecho(Maiusculo, Fecha);
  const size_t L = Limite.empty() ? Ausente : ProcuraTrecho(Maiusculo, "<" + Limite + ">");
  const size_t C = Limite.empty() ? F : (L != Ausente ? L : A);
  const auto Posicao = [](size_t P) { return P == Ausente ? 0 : P + 1; };
  if (Posicao(C) < Posicao(A)) return {};
  size_t Comeco, Termino;
  if (A != Ausente) {
    Comeco = A + Abre.size();
    Termino = ProcuraTrecho(Maiusculo, Fecha, Comeco);
  } else {
    // The start tag carries attributes.
    if (F == Ausente || F == 0 || (L != Ausente && L < F)) return {};
    const size_t Maior = Grupo.rfind('>', F - 1);
    if (Maior == Ausente) return {};
    Comeco = Maior + 1;
    Termino = F;
  }
  if (Termino == Ausente) return {};
  return Utf8::Apara(Grupo.substr(Comeco, Termino - Comeco));
}

}  // namespace

void TLeitor::AtribuiGrupo(std::string Valor) {
  FGrupo = std::move(Valor);
  FGrupoMaiusculo = MaiusculasAscii(FGrupo);
}

bool TLeitor::CarregaArquivo(const std::filesystem::path& NomeArquivo) {
  std::ifstream Entrada(NomeArquivo, std::ios::binary);
  if (!Entrada) throw EInOutError("Não foi possível abrir o arquivo " + NomeArquivo.string() + ".");
  std::string Texto, Linha;
  while (std::getline(Entrada, Linha)) {
    if (Linha.ends_with('\r')) Linha.pop_back();
    Texto += Linha + "\r\n";
  }
  if (Entrada.bad())
    throw EInOutError("Não foi possível ler o arquivo " + NomeArquivo.string() + ".");
  Arquivo = std::move(Texto);
  return true;
}

std::string TLeitor::ExtraiGrupo(int Nivel, std::string_view TagInicio, std::string_view TagFim,
                                 int Ocorrencia) {
  const std::string Inicio = Utf8::Apara(TagInicio);
  std::string Fim = Utf8::Apara(TagFim);
  if (Fim.empty()) Fim = Inicio;
  const std::string_view Texto = Nivel == 1 ? std::string_view(Arquivo) : FNiveis.at(Nivel - 1);
  AtribuiGrupo({});

  // The occurrence after the one read last at this level, in the same text,
  // goes on from where that one ended.
  const TOrigemGrupo Origem{Texto.data(), Texto.size(), Nivel == 1 ? 0 : FGeracoes.at(Nivel - 1)};
  TContinuacaoGrupo& Anterior = FContinuacoes.at(Nivel);
  const bool Continua =
      Ocorrencia > 1 && Anterior.Origem == Origem && Anterior.TagFim == Fim && Anterior.Ocorrencia == Ocorrencia - 1;
  TBuscaFechamento Busca(Fim, Continua && Anterior.SemFechamentoSimples);
  size_t Desde = Continua ? Anterior.Depois : 0;
  Anterior = {};
  for (int N = Continua ? Ocorrencia : 1; N < Ocorrencia; ++N) {
    const TFechamento F = Busca.Localiza(Texto, Desde);
    if (F.Inicio == Ausente) return {};
    Desde = F.Fim;
  }
  const TFechamento F = Busca.Localiza(Texto, Desde);
  if (F.Inicio == Ausente) return {};
  Anterior = {Origem, Fim, Ocorrencia, F.Fim, Busca.SemSimples};
  const std::string_view Antes = Texto.substr(Desde, F.Inicio - Desde);
  size_t Comeco = ProcuraTrecho(Antes, "<" + Inicio + ">");
  if (Comeco == Ausente) Comeco = ProcuraTrecho(Antes, "<" + Inicio + " ");
  if (Comeco == Ausente) Comeco = ProcuraTrecho(Antes, "<" + Inicio + ":");
  if (Comeco == Ausente) return {};
  Comeco += Desde;

  std::string Achado = Utf8::AparaDireita(Texto.substr(Comeco, F.Fim - Comeco));
  FNiveis.at(Nivel) = Achado;
  ++FGeracoes.at(Nivel);
  AtribuiGrupo(Achado);
  return Achado;
}

TValorXml TLeitor::LeCampo(TTipoCampoXml Tipo, std::string_view Tag, std::string_view Limite) {
  const std::string NomeTag = Utf8::Apara(Tag);
  const std::string Texto = ConteudoDoCampo(FGrupo, FGrupoMaiusculo, MaiusculasAscii(NomeTag),
                                            MaiusculasAscii(Utf8::Apara(Limite)));
  const auto DataOuHora = [&](auto Converte) -> TValorXml {
    if (Texto.empty()) return 0;
    return Converte(std::string_view(Texto));
  };
  switch (Tipo) {
    case ctTexto: return DecodificaTextoXml(Texto);
    case ctDigitos: return Texto;
    case ctInteiro: return InteiroDosDigitos(Texto, false);
    case ctInteiro64: return InteiroDosDigitos(Texto, true);
    case ctData:
      return DataOuHora([](std::string_view T) {
        return EncodeDate(Parte(T, 1, 4), Parte(T, 6, 2), Parte(T, 9, 2));
      });
    case ctDataHora: return DataOuHora(DataHoraXml);
    case ctHora: return DataOuHora([](std::string_view T) { return Hora(T, 1, 4, 7); });
    case ctDataCompacta:
      return DataOuHora([](std::string_view T) {
        return EncodeDate(Parte(T, 1, 4), Parte(T, 5, 2), Parte(T, 7, 2));
      });
    case ctHoraCompacta: return DataOuHora([](std::string_view T) { return Hora(T, 1, 3, 5); });
    case ctDataBr:
      return DataOuHora([](std::string_view T) {
        return EncodeDate(Parte(T, 7, 4), Parte(T, 4, 2), Parte(T, 1, 2));
      });
    case ctDataHoraCompacta:
      return DataOuHora([](std::string_view T) {
        return EncodeDate(Parte(T, 1, 4), Parte(T, 5, 2), Parte(T, 7, 2)) + Hora(T, 9, 11, 13);
      });
    case ctDataBrCompacta:
      return DataOuHora([](std::string_view T) {
        return EncodeDate(Parte(T, 5, 4), Parte(T, 3, 2), Parte(T, 1, 2));
      });
    default: break;
  }
  if (CasasDecimais(Tipo) > 1) return Decimal(Texto, CasasDecimais(Tipo), FloatIsIntString);
  // ctLogico, ctTextoBruto, ctNumeroTexto and ctDecimal1 are not read.
  throw EVEZuDFeException("Tag <" + NomeTag + "> com conteúdo inválido. " + Texto);
}

TDecimal TLeitor::LeDecimal(TTipoCampoXml Tipo, std::string_view Tag, std::string_view Limite) {
  const std::string Texto = ConteudoDoCampo(FGrupo, FGrupoMaiusculo, MaiusculasAscii(Utf8::Apara(Tag)),
                                            MaiusculasAscii(Utf8::Apara(Limite)));
  if (Texto.empty()) return TDecimal();
  const std::string Numero = TextoDoDecimal(Texto, CasasDecimais(Tipo), FloatIsIntString);
  if (!SeparaTextoDecimal(Numero)) return TDecimal();
  return TDecimal::DeTextoNoLimite(Numero);
}

std::string TLeitor::LeCnpjCpf(std::string_view Limite) {
  const std::string Cnpj = LeCampo(ctTexto, "CNPJ", Limite).Texto();
  return Cnpj.empty() ? LeCampo(ctTexto, "CPF", Limite).Texto() : Cnpj;
}

std::string TLeitor::LeAtributo(std::string_view Atributo, std::string_view Tag) {
  const std::string Nome = Utf8::Apara(Atributo);
  if (Nome.empty()) return {};
  const std::string NomeTag = Utf8::Apara(Tag);
  const size_t A = NomeTag.empty() ? 0 : ProcuraTrecho(FGrupo, NomeTag) + 1;  // npos + 1 is 0
  size_t P = LocalizaAtributo(Nome, FGrupo, 1);
  if (A > 0 && P > 0 && P < A) P = LocalizaAtributo(Nome, FGrupo, A);
  if (P == 0) return {};
  std::string_view Resto = std::string_view(FGrupo).substr(P - 1 + Nome.size());
  const size_t Aspas = Resto.find('"'), Apostrofo = Resto.find('\'');
  const size_t Abre = Apostrofo < Aspas ? Apostrofo : Aspas;
  if (Abre == Ausente) return {};
  const size_t Fecha = Resto.find(Resto[Abre], Abre + 1);
  if (Fecha == Ausente) return {};
  return DecodificaTextoXml(std::string_view(Resto).substr(Abre + 1, Fecha - Abre - 1));
}

size_t TLeitor::LocalizaUltimaOcorrencia(std::string_view Trecho, std::string_view Texto) const {
  if (Trecho.empty()) return 0;
  const size_t Pos = Texto.rfind(Trecho);
  return Pos == Ausente ? 0 : Pos + 1;
}

size_t LocalizaAtributo(std::string_view Atributo, std::string_view Texto, size_t Inicio) {
  if (Atributo.empty() || Inicio < 1 || Inicio > Texto.size()) return 0;
  const auto Procura = [&](std::string_view Trecho) {
    const size_t Pos = ProcuraTrecho(Texto, Trecho, Inicio - 1);
    return Pos == Ausente ? 0 : Pos + 1;
  };
  if (Atributo.ends_with('=')) return Procura(Atributo);
  const size_t Pos = Procura(std::string(Atributo) + "=");
  return Pos > 0 ? Pos : Procura(std::string(Atributo) + " ");
}
