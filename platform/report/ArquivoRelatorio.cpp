/*
 * Turns a prepared document into one flat run of bytes and back. TEscritor appends fields to a
 * string that is then written in one go; TLeitor walks the loaded bytes with a position that moves
 * forward as fields are taken. The fields carry no names or tags apart from the type byte before
 * an item, so both sides must keep the same order and widths. Reads go through Pega, which raises
 * ERelatorio when the data runs out.
 */
#include "platform/report/ArquivoRelatorio.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string_view>

#include "platform/report/DadosImagem.h"
#include "platform/report/Paginas.h"

namespace Rel {

namespace {

// Numero copies the bytes of a value as they lie in memory, so a big-endian machine would write
// and read another format.
static_assert(std::endian::native == std::endian::little, "the file is little-endian");

// The length is given because the zero byte belongs to the mark; without it the view would stop
// before that byte.
constexpr std::string_view Cabecalho{"KVNDR\0", 6};
constexpr std::uint32_t Versao = 1;

class TEscritor {
public:
  std::string Dados;
  template <class T>
  void Numero(T Valor) {
    char B[sizeof(T)];
    std::memcpy(B, &Valor, sizeof(T));
    Dados.append(B, sizeof(T));
  }
  void U8(int V) { Numero<std::uint8_t>(static_cast<std::uint8_t>(V)); }
  void U32(std::uint64_t V) { Numero<std::uint32_t>(static_cast<std::uint32_t>(V)); }
  void F64(double V) { Numero<double>(V); }
  // A 32-bit length in bytes, then the bytes without a terminator, so a text may hold zeros: "abc"
  // takes 4 + 3 = 7 bytes. Pictures are stored this way too.
  void Texto(std::string_view T) {
    U32(T.size());
    Dados.append(T);
  }
  void Retangulo(const TRetangulo& R) { F64(R.X), F64(R.Y), F64(R.L), F64(R.A); }
  void Fonte(const TFonte& F) {
    Texto(F.Nome);
    F64(F.Tamanho);
    U8(F.Negrito), U8(F.Italico), U8(F.Sublinhado);
    U32(F.Cor);
  }

  void Item(const TItemTexto& I) {
    // The type byte that TLeitor::Item switches on; each overload has its own number, and the two
    // sides must agree.
    U8(1);
    Retangulo(I.Caixa);
    Texto(I.Texto);
    Fonte(I.Fonte);
    U8(static_cast<int>(I.Alinhamento)), U8(static_cast<int>(I.AlinhamentoVertical)), U8(I.QuebraLinha);
    F64(I.Rotacao);
    Numero<std::uint64_t>(I.PrimeiraLinha);
    Numero<std::uint64_t>(I.FimLinhas);
  }
  void Item(const TItemCaixa& I) {
    U8(2);
    Retangulo(I.Caixa);
    // The fill colour is written even when there is none, as 0 after a false flag, so the record
    // keeps a fixed size.
    U8(I.Fundo.has_value()), U32(I.Fundo.value_or(0)), U32(I.Borda);
    F64(I.LarguraBorda);
    U8(static_cast<int>(I.Estilo));
    U8(I.Elipse);
  }
  void Item(const TItemLinha& I) {
    U8(3);
    F64(I.X1), F64(I.Y1), F64(I.X2), F64(I.Y2);
    U32(I.Cor);
    F64(I.Largura);
    U8(static_cast<int>(I.Estilo));
  }
  void Item(const TItemImagem& I) {
    U8(4);
    Retangulo(I.Destino), Retangulo(I.Recorte);
    if (!I.Imagem) return Texto({});
    // The original file bytes are preferred, which avoids encoding the picture again. A picture
    // with a surface alone is stored as a PNG, and an empty text stands for no picture.
    if (!I.Imagem->Arquivo.empty()) return Texto(I.Imagem->Arquivo);
    Texto(PngDaSuperficie(I.Imagem->Superficie).value_or(std::string()));
  }
  void Item(const TItemBarras& I) {
    U8(5);
    U32(I.Cor), U32(I.Barras.size());
    for (const auto& B : I.Barras) Retangulo(B);
  }
};

class TLeitor {
public:
  // Holds a view, not a copy: the bytes must outlive the reader.
  explicit TLeitor(std::string_view Dados) : FDados(Dados) {}

  template <class T>
  T Numero() {
    T Valor;
    // memcpy because a field can start at any offset, where reading through a typed pointer could
    // be misaligned.
    std::memcpy(&Valor, Pega(sizeof(T)).data(), sizeof(T));
    return Valor;
  }
  int U8() { return Numero<std::uint8_t>(); }
  std::uint32_t U32() { return Numero<std::uint32_t>(); }
  double F64() { return Numero<double>(); }
  std::string Texto() { return std::string(Pega(U32())); }
  TRetangulo Retangulo() {
    TRetangulo R;
    // The comma operator fixes the order of the reads. As arguments of one function call they
    // could run in any order and mix up the fields.
    R.X = F64(), R.Y = F64(), R.L = F64(), R.A = F64();
    return R;
  }
  TFonte Fonte() {
    TFonte F;
    F.Nome = Texto();
    F.Tamanho = F64();
    F.Negrito = U8(), F.Italico = U8(), F.Sublinhado = U8();
    F.Cor = U32();
    return F;
  }
  // A count of items of at least Tamanho bytes each that the rest can hold.
  std::uint32_t Quantidade(size_t Tamanho) {
    const std::uint32_t N = U32();
    // Stops a damaged count before a loop trusts it: with 100 bytes left and 32 a piece, 3 passes
    // and 4 raises.
    if (N > (FDados.size() - FPos) / Tamanho) Invalido();
    return N;
  }
  std::string_view Pega(size_t N) {
    // FPos never passes the size, so the subtraction cannot wrap, whereas FPos + N could with a
    // large N.
    if (N > FDados.size() - FPos) Invalido();
    const std::string_view P = FDados.substr(FPos, N);
    FPos += N;
    return P;
  }
  [[noreturn]] static void Invalido() { throw ERelatorio("Arquivo de relatório inválido."); }

  TItem Item() {
    switch (U8()) {
      case 1: {
        TItemTexto I;
        I.Caixa = Retangulo();
        I.Texto = Texto();
        I.Fonte = Fonte();
        I.Alinhamento = Enumerado<TAlinhamento>(3);
        I.AlinhamentoVertical = Enumerado<TAlinhamentoVertical>(2);
        I.QuebraLinha = U8();
        I.Rotacao = F64();
        I.PrimeiraLinha = Numero<std::uint64_t>();
        I.FimLinhas = Numero<std::uint64_t>();
        return I;
      }
      case 2: {
        TItemCaixa I;
        I.Caixa = Retangulo();
        const bool TemFundo = U8();
        // Read whether or not there is a fill, to stay in step with the writer.
        const TCor Fundo = U32();
        if (TemFundo) I.Fundo = Fundo;
        I.Borda = U32();
        I.LarguraBorda = F64();
        I.Estilo = Enumerado<TEstiloLinha>(2);
        I.Elipse = U8();
        return I;
      }
      case 3: {
        TItemLinha I;
        I.X1 = F64(), I.Y1 = F64(), I.X2 = F64(), I.Y2 = F64();
        I.Cor = U32();
        I.Largura = F64();
        I.Estilo = Enumerado<TEstiloLinha>(2);
        return I;
      }
      case 4: {
        TItemImagem I;
        I.Destino = Retangulo();
        I.Recorte = Retangulo();
        std::string Bytes = Texto();
        if (!Bytes.empty()) I.Imagem = DecodificaImagem(std::move(Bytes));
        return I;
      }
      case 5: {
        TItemBarras I;
        I.Cor = U32();
        // A bar is four doubles, 32 bytes.
        const std::uint32_t N = Quantidade(32);
        for (std::uint32_t B = 0; B < N; ++B) I.Barras.push_back(Retangulo());
        return I;
      }
    }
    Invalido();
  }

private:
  template <class E>
  E Enumerado(int Maximo) {
    const int V = U8();
    // U8 gives 0 to 255, so the upper bound is the only check needed. Maximo is the highest value
    // accepted: an enumeration that gains values needs a higher one here.
    if (V > Maximo) Invalido();
    return static_cast<E>(V);
  }
  std::string_view FDados;
  size_t FPos = 0;
};

}  // namespace

void GravaArquivoRelatorio(const TDocumento& Documento, const std::string& Arquivo) {
  // The content is built in memory first, so an exception while building it leaves an existing
  // file untouched.
  TEscritor E;
  E.Dados.append(Cabecalho);
  E.U32(Versao);
  const TDadosDocumento& D = Documento.Dados();
  E.Texto(D.Titulo);
  E.U32(D.Paginas.size());
  for (const auto& P : D.Paginas) {
    E.F64(P.Largura), E.F64(P.Altura);
    E.U32(P.Itens.size());
    for (const auto& I : P.Itens) std::visit([&](const auto& Item) { E.Item(Item); }, I);
  }
  std::ofstream Saida(Arquivo, std::ios::binary | std::ios::trunc);
  Saida.write(E.Dados.data(), static_cast<std::streamsize>(E.Dados.size()));
  // Closing flushes the last buffered bytes; checking the stream before that could miss a full
  // disk.
  Saida.close();
  if (!Saida) throw ERelatorio("Não foi possível gravar o arquivo \"" + Arquivo + "\".");
}

TDocumento LeArquivoRelatorio(const std::string& Arquivo) {
  std::ifstream Entrada(Arquivo, std::ios::binary);
  if (!Entrada) throw ERelatorio("Não foi possível abrir o arquivo \"" + Arquivo + "\".");
  const std::string Dados{std::istreambuf_iterator<char>(Entrada), std::istreambuf_iterator<char>()};
  TLeitor L(Dados);
  if (L.Pega(Cabecalho.size()) != Cabecalho || L.U32() != Versao) TLeitor::Invalido();
  auto D = std::make_shared<TDadosDocumento>();
  D->Titulo = L.Texto();
  // The smallest page is 20 bytes: two doubles for its size and a 32-bit count of items.
  const std::uint32_t Paginas = L.Quantidade(20);
  for (std::uint32_t P = 0; P < Paginas; ++P) {
    TPagina Pagina;
    Pagina.Largura = L.F64(), Pagina.Altura = L.F64();
    // The sizes of items vary, so the bound is the one type byte that each must have.
    const std::uint32_t Itens = L.Quantidade(1);
    for (std::uint32_t I = 0; I < Itens; ++I) Pagina.Itens.push_back(L.Item());
    D->Paginas.push_back(std::move(Pagina));
  }
  return TDocumento(std::move(D));
}

}  // namespace Rel
