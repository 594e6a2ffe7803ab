#include "boleto/banks/Daycoval.h"

#include <algorithm>
#include <filesystem>
#include <string_view>

#include "boleto/Boleto.h"
#include "boleto/FuncoesBoleto.h"
#include "platform/base/Documentos.h"
#include "platform/base/Texto.h"

namespace {

std::string Data6(TDateTime Data) { return FormatDateTime("ddmmyy", Data); }

std::string Alfa(const std::string& Texto, int Largura) { return PreencheDireita(Texto, Largura); }

std::string Sequencia(const std::vector<std::string>& Remessa) {
  return ZerosEsquerda(static_cast<int64_t>(Remessa.size()) + 1, 6);
}

constexpr struct {
  TVEZuTipoOcorrencia Tipo;
  const char* Codigo;
} Comandos[] = {
    {toRemessaBaixar, "02"},
    {toRemessaConcederAbatimento, "04"},
    {toRemessaCancelarAbatimento, "05"},
    {toRemessaAlterarVencimento, "06"},
    {toRemessaAlterarUsoEmpresa, "07"},
    {toRemessaAlterarSeuNumero, "08"},
    {toRemessaProtestar, "09"},
    {toRemessaNaoProtestar, "10"},
    {toRemessaDispensarJuros, "11"},
    {toRemessaSustarProtesto, "18"},
};

std::string CodigoComando(TVEZuTipoOcorrencia Tipo) {
  for (const auto& Comando : Comandos)
    if (Comando.Tipo == Tipo) return Comando.Codigo;
  return "01";
}

constexpr struct {
  const char* Especie;
  const char* Codigo;
} Especies[] = {{"DM", "01"}, {"RC", "05"}, {"DS", "12"}, {"OU", "99"}};

// Another kind is written as the title holds it.
std::string CodigoEspecie(const std::string& EspecieDoc) {
  for (const auto& E : Especies)
    if (Utf8::IguaisSemCaixa(EspecieDoc, E.Especie)) return E.Codigo;
  return EspecieDoc;
}

std::string TipoSacado(TVEZuPessoa Pessoa) {
  switch (Pessoa) {
    case pFisica: return "01";
    case pJuridica: return "02";
    default: return "03";
  }
}

// An invoice entry of 80 characters.
std::string EntradaNota(const TVEZuDadosNFe& Nota) {
  return Alfa(Nota.NumNFe, 15) + ValorEmCentavos(Nota.ValorNFe, 13) +
         FormatDateTime("ddmmyyyy", Nota.EmissaoNFe) +
         PreencheEsquerda(SoDigitos(Nota.ChaveNFe), 44);
}

// Carteiras whose check digit leaves the agency out.
constexpr std::string_view CarteirasSemAgencia[] = {
    "116", "117", "119", "134", "135", "136", "104", "147", "105",
    "212", "166", "113", "126", "131", "145", "150", "168",
};

}  // namespace

constinit const LayoutBanco LayoutDaycoval{
    .Numero = 707,
    .Digito = 2,
    .Nome = "Banco Daycoval",
    .TamanhoAgencia = 4,
    .TamanhoCarteira = 3,
    .TamanhoConta = 7,
    .TamanhoMaximoNossoNum = 10,
    .TamanhoNumeroDocumento = 10,
    // Agency (4), carteira (3), operation (7), nosso número (10) and its digit.
    .MontaCampoLivre = [](TVEZuBancoClass& Banco, const TVEZuTitulo& Titulo) -> std::string {
      const TVEZuCedente& C = Titulo.VEZuBoleto.Cedente;
      return C.Agencia() + Titulo.Carteira() + C.Operacao +
             PreencheEsquerda(Titulo.NossoNumero(), 10) + Banco.CalculaDigitoNossoNumero(Titulo);
    },
    .Cria = CriaLayout<TVEZuBancoDaycoval>,
};

std::string TVEZuBancoDaycoval::PegaLocalPagamento() { return "Pagavel em toda rede bancaria"; }

std::string TVEZuBancoDaycoval::MontaTextoDigitoNossoNumero(const TVEZuTitulo& Titulo) {
  const std::string N = PreencheEsquerda(Titulo.NossoNumero(), 10);
  if (std::ranges::find(CarteirasSemAgencia, Titulo.Carteira()) != std::end(CarteirasSemAgencia))
    return Titulo.Carteira() + N;
  return Cedente().Agencia() + Titulo.Carteira() + N;
}

std::string TVEZuBancoDaycoval::CalculaDigitoNossoNumero(const TVEZuTitulo& Titulo) {
  VEZuCalcDigito.PesoInicial = 1;
  VEZuCalcDigito.PesoFinal = 2;
  VEZuCalcDigito.PesoAtual = 2;
  VEZuCalcDigito.Formula = fcModulo10;
  VEZuCalcDigito.Numero = MontaTextoDigitoNossoNumero(Titulo);
  VEZuCalcDigito.Calcula();
  return std::to_string(VEZuCalcDigito.Digito);
}

std::string TVEZuBancoDaycoval::PegaNossoNumeroImpresso(const TVEZuTitulo& Titulo) {
  std::string Texto = Titulo.Carteira() + PreencheEsquerda(Titulo.NossoNumero(), 10);
  Texto.insert(std::min<size_t>(3, Texto.size()), "/");
  Texto.insert(std::min<size_t>(14, Texto.size()), "-");
  return Texto + CalculaDigitoNossoNumero(Titulo);
}

std::string TVEZuBancoDaycoval::PegaAgenciaContaImpressa(const TVEZuTitulo&) {
  const TVEZuCedente& C = Cedente();
  return C.Agencia() + "-" + C.AgenciaDigito + "/" + C.Conta() + "-" + C.ContaDigito;
}

void TVEZuBancoDaycoval::MontaCabecalhoRemessa400(int, std::vector<std::string>& Remessa) {
  const TVEZuCedente& C = Cedente();
  Remessa.push_back(Utf8::Maiusculas("01REMESSA01" + Alfa("COBRANCA", 15) +
                                     Alfa(C.CodigoCedente, 20) + Alfa(C.Nome, 30) + "707" +
                                     Alfa("BANCO DAYCOVAL", 15) + Data6(Boleto().Relogio()) +
                                     Brancos(294) + "000001"));
}

void TVEZuBancoDaycoval::MontaDetalheRemessa400(const TVEZuTitulo& Titulo,
                                                std::vector<std::string>& Remessa) {
  const TVEZuCedente& C = Cedente();
  const TVEZuSacado& S = Titulo.Sacado;
  const std::string Modalidade =
      LayoutVersaoLote == 3 ? "3" : LayoutVersaoLote == 4 ? "4" : "6";
  const std::string M = PreencheEsquerda(Titulo.NossoNumero(), 10).substr(2, 8);
  const std::string Complemento = Modalidade == "4" ? "00000" + M : Brancos(13);
  const std::string Documento =
      Titulo.NumeroDocumento.empty() ? Titulo.SeuNumero : Titulo.NumeroDocumento;

  Remessa.push_back(Utf8::Maiusculas(
      "1" + PreencheEsquerda(PegaTipoInscricaoCedente(), 2) +
      PreencheEsquerda(SoDigitos(C.CNPJCPF()), 14) + Alfa(C.CodigoCedente, 20) +
      Alfa(Titulo.SeuNumero, 25) + M + Complemento + Brancos(24) + Modalidade +
      CodigoComando(Titulo.Ocorrencia.Tipo) + Alfa(Documento, 10) + Data6(Titulo.Vencimento()) +
      ValorEmCentavos(Titulo.ValorDocumento(), 13) + "707" + "00000" +
      PreencheEsquerda(CodigoEspecie(Titulo.EspecieDoc), 2, U' ') + "N" +
      Data6(Titulo.DataDocumento) + "0000" + Zeros(13) +
      (Titulo.DataDesconto > 0 ? Data6(Titulo.DataDesconto) : "000000") +
      ValorEmCentavos(Titulo.ValorDesconto, 13) + Zeros(26) + TipoSacado(S.Pessoa) +
      PreencheEsquerda(SoDigitos(S.CNPJCPF), 14) + Alfa(S.NomeSacado, 30) + Brancos(10) +
      Alfa(S.Logradouro + " " + S.Numero + " " + S.Complemento, 40) + Alfa(S.Bairro, 12) +
      PreencheDireita(SoDigitos(S.CEP), 8, U'0') + Alfa(S.Cidade, 15) + Alfa(S.UF, 2) +
      Alfa(S.SacadoAvalista.NomeAvalista, 30) + Brancos(10) + "000" + Sequencia(Remessa)));

  const std::string Mensagem =
      MontaRegistroMensagem400(Titulo, static_cast<int>(Remessa.size()) + 1);
  if (!Mensagem.empty()) Remessa.push_back(Mensagem);
  MontaRegistrosNotasFiscais400(Titulo, Remessa);
}

std::string TVEZuBancoDaycoval::MontaRegistroMensagem400(const TVEZuTitulo& Titulo,
                                                         int Sequencia) {
  if (Titulo.Mensagem.empty()) return {};
  std::string Registro = "20";
  for (size_t I = 0; I < std::min<size_t>(4, Titulo.Mensagem.size()); ++I)
    Registro += Alfa(Titulo.Mensagem[I], 69);
  return Utf8::Maiusculas(Alfa(Registro, 394) + ZerosEsquerda(Sequencia, 6));
}

void TVEZuBancoDaycoval::MontaRegistrosNotasFiscais400(const TVEZuTitulo& Titulo,
                                                       std::vector<std::string>& Remessa) {
  const TVEZuListadeNFes& Notas = Titulo.ListaDadosNFe;
  for (size_t Inicio = 0; Inicio < Notas.size(); Inicio += 3) {
    std::string Registro = "4";
    for (size_t I = Inicio; I < Inicio + 3; ++I)
      Registro += I < Notas.size() ? EntradaNota(Notas[I]) : Brancos(15) + Zeros(65);
    Remessa.push_back(Alfa(Registro, 394) + Sequencia(Remessa));
  }
}

std::string TVEZuBancoDaycoval::MontaNomeArquivoRemessa() {
  const TVEZuBoleto& B = Boleto();
  if (!B.NomeArqRemessa.empty()) return TVEZuBancoClass::MontaNomeArquivoRemessa();
  const std::filesystem::path Pasta(B.DirArqRemessa);
  const std::string Inicio = (B.PrefixArqRemessa.empty() ? "2HQ" : B.PrefixArqRemessa) +
                             FormatDateTime("ddmm", B.Relogio());
  for (int Numero = 1;; ++Numero) {
    const std::filesystem::path Caminho = Pasta / (Inicio + std::to_string(Numero) + ".txt");
    if (!std::filesystem::exists(Caminho)) return Caminho.string();
  }
}
