#include "regras/fiscal/ConversoesDFe.h"

#include <algorithm>
#include <stdexcept>

#include "fiscal/core/Auxiliar.h"
#include "fiscal/core/DFeUtil.h"
#include "platform/base/Texto.h"
#include "platform/base/TextoLivre.h"

std::string SomenteDigitosDocumento(std::string_view Texto, std::string_view Extras) {
  const std::u32string Retirados = Utf8::ParaUtf32(std::string("(),.-/") + std::string(Extras));
  std::string R;
  for (char32_t C : Utf8::ParaUtf32(Texto))
    if (Retirados.find(C) == std::u32string::npos) Utf8::Acrescenta(R, C);
  return Utf8::Apara(R);
}

std::string NormalizaMensagem(std::string_view Texto) {
  std::string R = Utf8::Apara(Texto);
  TrocaTodos(R, ";", ",");
  TrocaTodos(R, "\r\n", ";");
  TrocaTodos(R, "\r", ";");
  TrocaTodos(R, "\n", ";");
  return R;
}

bool DigitosEntre(std::string_view Texto, size_t Minimo, size_t Maximo) {
  return Texto.size() >= Minimo && Texto.size() <= Maximo &&
         std::all_of(Texto.begin(), Texto.end(), [](char C) { return C >= '0' && C <= '9'; });
}

std::string ChaveSomenteDigitos(std::string_view Chave) {
  const std::string R = SomenteDigitosDocumento(Chave);
  const size_t Tamanho = Utf8::Tamanho(R);
  return Tamanho >= 45 ? Utf8::Copia(R, Tamanho - 44) : R;
}

std::string ItemListaServicoNFe(int Codigo) {
  if (Codigo <= 0) return "";
  const auto DoisDigitos = [](int N) { return std::string(N < 10 ? "0" : "") + std::to_string(N); };
  return DoisDigitos(Codigo / 100) + "." + DoisDigitos(Codigo % 100);
}

int GeraCodigoNumerico(int Numero, std::string_view ChaveGuardada) {
  const std::string Chave = CaracteresDaChave(ChaveGuardada);
  if (Chave.size() == 44 && ExtraiNumeroDaChave(Chave) == Numero) {
    const int Codigo = ExtraiCodigoNumericoDaChave(Chave);
    if (Codigo > 0 && Codigo != Numero) return Codigo;
  }
  return GeraCodigoNumericoAleatorio(Numero, 8);
}

const std::vector<std::string>& DescricoesIrregularidades() {
  static const std::vector<std::string> Lista = {
      "01-Natureza de Operação",
      "02-Código Fiscal da Operação (CFOP)",
      "03-Código dos Produtos",
      "04-Descrição dos Produtos",
      "05-Unidade (Produto)",
      "06-Classificação Fiscal",
      "07-Código de Situação Tributária (CST)",
      "08-Nome do Transportador",
      "09-Endereço do Transportador",
      "10-Tipo do Frete",
      "11-Código ANTT do Veículo",
      "12-Placa  do Veículo",
      "13-Quantidade de Volumes",
      "14-Marca - Volumes Transportados",
      "15-Número - Volumes Transportados",
      "16-Peso - Bruto",
      "17-Peso - Líquido",
      "18-Duplicata / Vencimento / Valor",
      "19-Informações Complementares",
      "20-",
      "21-",
      "22-",
      "23-",
      "24-",
      "25-",
      "26-",
      "27-",
  };
  return Lista;
}

std::string MontaTextoCorrecao(const std::vector<TIrregularidadeCarta>& Irregularidades) {
  std::string Texto;
  for (const TIrregularidadeCarta& I : Irregularidades) {
    const std::string Rotulo =
        I.Codigo >= 1 && I.Codigo <= 19 ? Utf8::Copia(DescricoesIrregularidades()[I.Codigo - 1], 3) : I.Descricao;
    Texto += Rotulo + ": " + NormalizaMensagem(I.Retificacao) + ";";
  }
  if (Utf8::Tamanho(Texto) > 1000) throw std::runtime_error(MensagemCorrecaoLonga);
  return Texto;
}
