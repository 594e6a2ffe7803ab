#include "Lib/printing/KvRave.h"

#include <algorithm>
#include <memory>

#include "Lib/printing/KvPrinter.h"
#include "Lib/printing/SaidaDocumento.h"
#include "platform/base/Texto.h"
#include "platform/report/DadosImagem.h"
#include "platform/report/Paginas.h"
#include "platform/report/Relatorio.h"
#include "platform/report/Unidades.h"

namespace {

std::unique_ptr<TKvRave> Host;

// A field holds up to 244 characters of a line.
constexpr size_t TamanhoCampo = 244;

const char* const NomesCampos[4] = {"CampoTextoNormal", "CampoTextoCompactado", "CampoTextoExpandido",
                                    "CampoTextoCompactadoExpandido"};

// Old and new taken to the same length; the blanks of the new text show the
// old one.
std::string Sobrepoe(const std::string& Antigo, const std::string& Novo) {
  std::u32string A = Utf8::ParaUtf32(Antigo);
  const std::u32string N = Utf8::ParaUtf32(Novo);
  if (A.size() < N.size()) A.resize(N.size(), U' ');
  for (size_t I = 0; I < N.size(); ++I)
    if (N[I] != U' ') A[I] = N[I];
  if (A.size() > TamanhoCampo) A.resize(TamanhoCampo);
  return Utf8::DeUtf32(A);
}


struct TRegiao {
  double Topo, Altura, Largura;  // centimetres
};

// The region of the page by orientation and lines per page.
TRegiao Regiao(bool Paisagem, int Linhas) {
  if (Paisagem) return Linhas == 80 ? TRegiao{0.6, 20, 24.1} : TRegiao{0.6, 19.2, 24.1};
  if (Linhas == 66) return {1.4, 24.1, 20};
  if (Linhas == 80) return {1.3, 25.9, 20};
  return {1.4, 24.1, 20};
}

}  // namespace

void TKvRave::Inicia(const std::string& NomeImpressora, int MargemEsquerda, bool Paisagem,
                     const std::string& ArquivoSaida, int Espacamento, int LinhasPorPagina) {
  Host.reset(new TKvRave);
  Host->FImpressora = NomeImpressora;
  Host->FArquivoSaida = ArquivoSaida;
  Host->FMargem = MargemEsquerda;
  Host->DefinePagina(Paisagem, LinhasPorPagina, Espacamento);
}

TKvRave& TKvRave::Obtem() {
  if (!Host) throw EKvImpressao("KvRave não inicializado");
  return *Host;
}

void TKvRave::Termina(std::string& Arquivos) {
  Arquivos = Host ? Host->FArquivosJpeg : std::string();
  Host.reset();
}

void TKvRave::AdicionaLinha(const std::string& Normal, const std::string& Compactado, const std::string& Expandido,
                            const std::string& CompactadoExpandido) {
  if (!FLinhaAberta) {
    FLinhas.emplace_back();
    FLinhaAberta = true;
  }
  auto& L = FLinhas.back();
  const std::string* Novos[4] = {&Normal, &Compactado, &Expandido, &CompactadoExpandido};
  for (int I = 0; I < 4; ++I) L[I] = Sobrepoe(L[I], *Novos[I]);
}

void TKvRave::FinalizaLinha() {
  if (!FLinhaAberta) throw EKvImpressao("Não está em modo Insert em FinalizaLinha");
  FLinhaAberta = false;
}

void TKvRave::AdicionaImagem(std::string_view Imagem, double Esquerda, double Topo, double Largura,
                             double Altura) {
  FImagens.push_back({std::string(Imagem), Esquerda, Topo, Largura, Altura});
}

void TKvRave::DefinePagina(bool Paisagem, int LinhasPorPagina, int Espacamento) {
  FPaisagem = Paisagem;
  FLinhasPorPagina = LinhasPorPagina;
  FEspacamento = Espacamento;
}

Rel::TDocumento TKvRave::Pagina() const {
  const bool Pdf = ExtensaoMinuscula(FArquivoSaida) == ".pdf";
  const TRegiao R = Regiao(FPaisagem, FLinhasPorPagina);
  const double AlturaLinha = Rel::UnidadesDeMm(FEspacamento == 8 ? 3.18 : 3.7);

  Rel::TRelatorio Relatorio("LibRptFormulario");
  Relatorio.Papel = FPaisagem ? Rel::Paisagem(Rel::PapelA4) : Rel::PapelA4;
  Relatorio.Margens = {0, R.Topo * 10, 0, 0};
  Rel::TBanda& Banda = Relatorio.AdicionaBanda(Rel::TTipoBanda::Detalhe, "BandaDetalhe", AlturaLinha);
  const double Esquerda = Rel::UnidadesDeMm(FMargem);
  const double Largura = std::max(0.0, Rel::UnidadesDeMm(R.Largura * 10) - Esquerda);
  Rel::TRotulo* Campos[4];
  for (int I = 0; I < 4; ++I) {
    Campos[I] = &Banda.Adiciona<Rel::TRotulo>(NomesCampos[I], Esquerda, 0, Largura, AlturaLinha);
    Campos[I]->Fonte.Nome = "Courier New";
    Campos[I]->Fonte.Tamanho = 12;
    Campos[I]->Fonte.Negrito = I >= 2;
    // A line's last columns show past the region, as the text printer prints them.
    Campos[I]->AutoTamanho = true;
  }
  if (Pdf) {
    Campos[1]->Fonte.Negrito = true;
    Campos[1]->Fonte.Tamanho = 7;
  } else {
    Campos[1]->Fonte.Nome = "Courier New Compactada";
  }

  Relatorio.Registros = [this] { return static_cast<int>(FLinhas.size()); };
  Banda.AntesDeImprimir = [&](Rel::TBanda&, bool&) {
    const int N = Relatorio.RegistroAtual();
    if (N > 0 && FLinhasPorPagina > 0 && N % FLinhasPorPagina == 0) Relatorio.NovaPagina();
    for (int I = 0; I < 4; ++I) Campos[I]->Texto = FLinhas[N][I];
  };
  const Rel::TDocumento Texto = Relatorio.Prepara();
  if (FImagens.empty()) return Texto;
  auto Dados = std::make_shared<Rel::TDadosDocumento>(Texto.Dados());
  for (const auto& I : FImagens) {
    Rel::TItemImagem Item;
    Item.Destino = {Rel::UnidadesDeMm(I.Esquerda), Rel::UnidadesDeMm(I.Topo), Rel::UnidadesDeMm(I.Largura),
                    Rel::UnidadesDeMm(I.Altura)};
    Item.Recorte = Item.Destino;
    Item.Imagem = Rel::DecodificaImagem(I.Imagem);
    if (!Item.Imagem) continue;
    for (auto& P : Dados->Paginas) P.Itens.push_back(Item);
  }
  return Rel::TDocumento(std::move(Dados));
}

void TKvRave::Executa() {
  FArquivosJpeg = EntregaDocumento(Pagina(), {FArquivoSaida, FImpressora, 1, 0, 0});
}
