/*
 * Writes the pipe-separated FCI file and reads the returned one. For writing, TLinhaFCI joins the
 * cleaned fields and LinhasArquivoFCI puts header, product and counting records in order. For
 * reading, LeRetornoFCI splits the lines with CamposFCI, takes the header from the first and a
 * product from each 5020 record after it. LinhaFCIDoRetorno picks a row for a product code.
 */
#include "regras/exportacoes/RegistrosFCI.h"

#include "platform/base/DataDigitada.h"
#include "platform/base/Texto.h"
#include "platform/funcoes/LibFuncoesNumero.h"
#include "platform/funcoes/LibFuncoesTexto.h"
#include "regras/exportacoes/CamposFixos.h"

namespace {

constexpr const char* PontuacaoFCI = ",./-()";
constexpr size_t CamposCabecalhoFCI = 8;
constexpr size_t CamposProdutoRetornoFCI = 11;

// The record type opens the line and each field brings its "|" in front, so an empty field keeps
// its place and no bar is added at the end.
struct TLinhaFCI {
  std::string Texto;
  explicit TLinhaFCI(const char* Tipo) : Texto(Tipo) {}
  TLinhaFCI& operator<<(const std::string& Campo) {
    Texto += '|';
    Texto += Campo;
    return *this;
  }
};

std::string LimpoFCI(const std::string& Texto) { return Utf8::Apara(RetiraCaracteres(Texto, PontuacaoFCI)); }
// 1234.5 becomes "1234,50"; beyond 20 characters NumeroVirgula raises ECampoExportacao with Campo
// as the name.
std::string ValorFCI(const TDecimal& Valor, const char* Campo) { return NumeroVirgula(Valor, 20, 2, Campo); }

// The result has at least one element, even for an empty line, so callers may read the first field
// unchecked. "a||b" gives three fields, the middle one empty.
std::vector<std::string> CamposFCI(std::string Linha) {
  while (!Linha.empty() && (Linha.back() == '\r' || Linha.back() == '\n')) Linha.pop_back();
  std::vector<std::string> Campos;
  size_t Inicio = 0;
  for (size_t Barra; (Barra = Linha.find('|', Inicio)) != std::string::npos; Inicio = Barra + 1)
    Campos.push_back(Linha.substr(Inicio, Barra - Inicio));
  Campos.push_back(Linha.substr(Inicio));
  return Campos;
}

TDecimal NumeroRetornoFCI(const std::string& Texto) { return TDecimal::DeReal(StrToNumero(Utf8::Apara(Texto)), 2); }

}  // namespace

// The type sets the length, and another type or a code not above zero gives an empty field. Type 2
// with 789100 gives "0000000789100"; a code longer than its type allows loses its leading digits.
std::string GtinFCI(int TipoCodigoBarras, int64_t CodigoBarra) {
  int Digitos = 0;
  switch (TipoCodigoBarras) {
    case 2: Digitos = 13; break;
    case 3: Digitos = 8; break;
    case 4: Digitos = 14; break;
    default: return "";
  }
  if (CodigoBarra <= 0) return "";
  return ZerosEsquerda(std::to_string(CodigoBarra), Digitos);
}

std::string Registro0010FCI(const TEmpresaFCI& E) {
  // Number and complement are added only when filled, as in "Rua A, 10 - Sala 2".
  std::string Endereco = Utf8::Apara(E.Endereco);
  if (!Utf8::Apara(E.Numero).empty()) Endereco += ", " + Utf8::Apara(E.Numero);
  if (!Utf8::Apara(E.Complemento).empty()) Endereco += " - " + Utf8::Apara(E.Complemento);
  return (TLinhaFCI("0010") << LimpoFCI(E.Cnpj) << Utf8::Apara(E.Nome) << LimpoFCI(E.InscrEstad) << Endereco
                            << LimpoFCI(E.Cep) << Utf8::Apara(E.Municipio) << Utf8::Apara(E.Uf))
      .Texto;
}

// The positions of code and amounts (3, 6, 7 and 8, counting the type as 0) are the ones
// LeRetornoFCI reads back, so the two must change together.
std::string Registro5020FCI(const TProdutoFCI& P) {
  const std::string Unidade = Utf8::Apara(P.Unidade);
  return (TLinhaFCI("5020") << Utf8::Apara(RetiraEnter(P.Descricao, " ")) << LimpoFCI(P.Ncm)
                            << Utf8::Apara(P.CodigoProduto) << GtinFCI(P.TipoCodigoBarras, P.CodigoBarra)
                            << (Unidade.empty() ? "99" : Unidade) << ValorFCI(P.Preco, "Preço médio")
                            << ValorFCI(P.ParcelaImportada, "Parcela importada")
                            << ValorFCI(P.Conteudo, "Conteúdo de importação"))
      .Texto;
}

std::vector<std::string> LinhasArquivoFCI(const TEmpresaFCI& E, const std::vector<TProdutoFCI>& Produtos) {
  const std::string N = std::to_string(Produtos.size());
  // The 0990 record counts the four lines up to and including itself; a line added before it
  // changes that number and the total in 9999.
  std::vector<std::string> L{
      (TLinhaFCI("0000") << LimpoFCI(E.Cnpj) << Utf8::Apara(E.Nome) << "1.0").Texto,
      "0001|Texto em caracteres UTF-8: (dígrafo BR)'ção',(dígrafo espanhol-enhe)'ñ',(trema)'Ü',(ordinais)'ªº',"
      "(ligamento s+z alemão)'ß'.",
      Registro0010FCI(E),
      "0990|4",
      "5001"};
  for (const TProdutoFCI& P : Produtos) L.push_back(Registro5020FCI(P));
  // The products plus the 5001 and 5990 lines: 3 products give 5.
  L.push_back("5990|" + std::to_string(Produtos.size() + 2));
  L.push_back("9001");
  L.push_back("9900|0000|1");
  L.push_back("9900|0010|1");
  L.push_back("9900|5020|" + N);
  L.push_back("9990|5");
  // Counts the whole file, this line included: 4 lines of block 0, the products plus 2, 5 lines of
  // block 9 and this one. With 3 products that is 15.
  L.push_back("9999|" + std::to_string(Produtos.size() + 12));
  return L;
}

std::string NomeArquivoFCI(TDateTime Data) { return "ArquivoFCI_" + FormatDateTime("yymmdd", Data) + ".txt"; }

TCabecalhoRetornoFCI CabecalhoRetornoFCI(const std::string& Linha) {
  const std::vector<std::string> C = CamposFCI(Linha);
  // Only a shorter header is refused; extra fields are ignored. The date in field 7 is the last
  // one read.
  if (C.size() < CamposCabecalhoFCI)
    throw EArquivoFCI("Linha 1 do arquivo: o cabeçalho tem " + std::to_string(C.size()) + " campos, e não " +
                      std::to_string(CamposCabecalhoFCI) + ".");
  TCabecalhoRetornoFCI R;
  const std::string Digitos = Utf8::Apara(C[1]);
  R.Cnpj = FormataCnpj(Digitos);
  // When FormataCnpj gives nothing, the text of the file is kept as it came.
  if (R.Cnpj.empty()) R.Cnpj = Digitos;
  // Only the first ten characters are parsed, so anything after the date is dropped.
  R.Data = TextoParaData(Utf8::Apara(C[7]).substr(0, 10));
  return R;
}

TRetornoFCI LeRetornoFCI(const std::vector<std::string>& Linhas) {
  TRetornoFCI R;
  if (Linhas.empty()) throw EArquivoFCI("Linha 1 do arquivo: o arquivo está vazio.");
  R.Cabecalho = CabecalhoRetornoFCI(Linhas.front());
  for (size_t K = 1; K < Linhas.size(); ++K) {
    const std::vector<std::string> C = CamposFCI(Linhas[K]);
    // Other record types are skipped without a check of their fields.
    if (Utf8::Apara(C[0]) != "5020") continue;
    const int Numero = static_cast<int>(K + 1);
    if (C.size() < CamposProdutoRetornoFCI)
      throw EArquivoFCI("Linha " + std::to_string(Numero) + " do arquivo: o registro 5020 tem " +
                        std::to_string(C.size()) + " campos, e não " + std::to_string(CamposProdutoRetornoFCI) + ".");
    R.Produtos.push_back({.NumeroLinha = Numero,
                          .CodigoProduto = Utf8::Apara(C[3]),
                          .Preco = NumeroRetornoFCI(C[6]),
                          .ParcelaImportada = NumeroRetornoFCI(C[7]),
                          .Conteudo = NumeroRetornoFCI(C[8]),
                          .CodigoFCI = Utf8::Apara(C[9]),
                          .IndicadorValidacao = Utf8::Apara(C[10])});
  }
  return R;
}

// A row without a code is preferred over one that has this code: for "A", "" and "B", looking for
// "B" gives 1, and 2 only if no row is blank.
std::optional<size_t> LinhaFCIDoRetorno(const std::vector<std::string>& CodigosDasLinhas, const std::string& Codigo) {
  for (size_t K = 0; K < CodigosDasLinhas.size(); ++K)
    if (Utf8::Apara(CodigosDasLinhas[K]).empty()) return K;
  for (size_t K = 0; K < CodigosDasLinhas.size(); ++K)
    if (Utf8::Apara(CodigosDasLinhas[K]) == Codigo) return K;
  return std::nullopt;
}
