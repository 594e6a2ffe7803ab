// The dispatcher's recorded graphic items and the pages of graphic forms.
#include "Lib/printing/KvPrinter.h"

#include <charconv>
#include <cstdio>
#include <fstream>
#include <iterator>

#include "Lib/printing/KvRave.h"
#include "Lib/printing/KvRaveForm.h"
#include "Lib/printing/SaidaDocumento.h"
#include "platform/base/Erros.h"
#include "platform/data/Field.h"
#include "platform/data/FieldDef.h"
#include "platform/ui/Cores.h"

namespace {

std::string Inteiro10(long long Valor) {
  char T[32];
  std::snprintf(T, sizeof T, "%010lld", Valor);
  return T;
}

// Five decimals, "." whatever the locale, zeros on the left up to 10.
std::string Milimetros10(double Valor) {
  char T[32];
  const auto R = std::to_chars(T, T + sizeof T, Valor, std::chars_format::fixed, 5);
  std::string S(T, R.ptr);
  const bool Negativo = !S.empty() && S[0] == '-';
  if (Negativo) S.erase(0, 1);
  if (S.size() < 10) S.insert(0, 10 - S.size() - (Negativo ? 1 : 0), '0');
  return Negativo ? "-" + S : S;
}

std::string Brancos20(const std::string& Texto) { return (Texto + std::string(20, ' ')).substr(0, 20); }

double Numero(const std::string& Linha, size_t Inicio) {
  double V = 0;
  const std::string Campo = Linha.substr(Inicio, 10);
  std::from_chars(Campo.data(), Campo.data() + Campo.size(), V);
  return V;
}

}  // namespace

Rel::TCor CorDoTexto(const std::string& Texto) {
  TColor Cor = clBlack;
  try {
    Cor = ColorToRGB(TextoParaCor(Texto));
  } catch (const EConvertError&) {
  }
  return Rel::Cor(static_cast<int>(Cor & 0xFF), static_cast<int>((Cor >> 8) & 0xFF),
                  static_cast<int>((Cor >> 16) & 0xFF));
}

void TKvPrinter::AdicionaObjetoGrafico(int APagina, int Tipo, const TField* Campo, const std::string& Cor,
                                       const std::string& CorBorda, int LarguraLinha, double Esquerda, double Topo,
                                       double Largura, double Altura) {
  TObjetoGrafico Objeto;
  Objeto.Linha = Inteiro10(APagina) + Inteiro10(Tipo) + Milimetros10(Esquerda) + Milimetros10(Topo) +
                 Milimetros10(Largura) + Milimetros10(Altura) + Inteiro10(LarguraLinha) + Brancos20(Cor) +
                 Brancos20(CorBorda);
  if (Tipo == 1 && Campo && Campo->DataType() == TFieldType::ftBlob) Objeto.Imagem = Campo->AsString();
  ObjetosGraficos.push_back(std::move(Objeto));
}

void TKvPrinter::AdicionaObjetosPagina(int APagina, int Chave) {
  if (Modo > 1) return;
  for (const auto& O : ObjetosGraficos) {
    const std::string& L = O.Linha;
    if (static_cast<int>(Numero(L, 0)) != Chave) continue;
    const int Tipo = static_cast<int>(Numero(L, 10));
    const double X = Numero(L, 20), Y = Numero(L, 30), W = Numero(L, 40), H = Numero(L, 50);
    if (Modo == 0) {
      if (Tipo == 1 && !O.Imagem.empty()) TKvRave::Obtem().AdicionaImagem(O.Imagem, X, Y, W, H);
      continue;
    }
    TKvRaveForm& Form = TKvRaveForm::Obtem();
    const double Traco = Numero(L, 60);
    const Rel::TCor Cor = CorDoTexto(L.substr(70, 20)), Borda = CorDoTexto(L.substr(90, 20));
    switch (Tipo) {
      case 1:
        if (!O.Imagem.empty()) Form.AdicionaImagem(APagina, O.Imagem, X, Y, W, H);
        break;
      case 2: Form.AdicionaLinha(APagina, "", Cor, Traco, X, Y, W, H); break;
      case 3: Form.AdicionaLinhaHorizontal(APagina, "", Cor, Traco, X, Y, W); break;
      case 4: Form.AdicionaLinhaVertical(APagina, "", Cor, Traco, X, Y, H); break;
      case 5: Form.AdicionaRetangulo(APagina, "", Borda, Cor, Traco, X, Y, H, H); break;
      case 6: Form.AdicionaRetangulo(APagina, "", Borda, Cor, Traco, X, Y, W, H); break;
      case 7: Form.AdicionaElipse(APagina, "", Borda, Cor, Traco, X, Y, H, H); break;
      case 8: Form.AdicionaElipse(APagina, "", Borda, Cor, Traco, X, Y, W, H); break;
    }
  }
}

void TKvPrinter::NovaPaginaGrafica(int APagina, int Chave, bool Retrato, double Esquerda, double Topo) {
  TKvRaveForm::Obtem().CriaPagina(APagina, Retrato, Esquerda, Topo);
  AdicionaObjetosPagina(APagina, Chave);
}

void TKvPrinter::ConfiguraPaisagemGrafica(double Esquerda, double Topo) {
  TKvRaveForm::Obtem().PaisagemPrimeiraPagina(Esquerda, Topo);
}

void TKvPrinter::AdicionaImagemArquivo(int APagina, const std::string& Arquivo, double Esquerda, double Topo,
                                       double Largura, double Altura) {
  const std::string Extensao = ExtensaoMinuscula(Arquivo);
  if (Extensao != ".bmp" && Extensao != ".jpg" && Extensao != ".jpeg") return;
  std::ifstream Entrada(Arquivo, std::ios::binary);
  if (!Entrada) return;
  const std::string Bytes{std::istreambuf_iterator<char>(Entrada), std::istreambuf_iterator<char>()};
  TKvRaveForm::Obtem().AdicionaImagem(APagina, Bytes, Esquerda, Topo, Largura, Altura);
}
