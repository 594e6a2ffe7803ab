/*
 * Reads a CNAB 240 return in two stages, the headers first and the detail lines after them, each
 * taking its positions from the layout passed in. The headers settle the bank, the file data and
 * the beneficiary. The walk then keeps a pointer to the title opened last, so that a later detail
 * line completes the right one. The bank object is changed during the walk, and a scope guard
 * undoes that on every way out.
 */
#include "boleto/banks/LeitorRetorno240.h"

#include "boleto/BancoClass.h"
#include "boleto/Boleto.h"
#include "boleto/FuncoesBoleto.h"
#include "platform/base/Documentos.h"
#include "platform/base/Erros.h"

namespace {

// TamanhoMaximoNossoNum at 20 for the length of one reading.
class TTamanhoDaLeituraLeitorRetorno240 {
 public:
  // The old size is saved in the initialiser list, before the body overwrites it; the bank must
  // outlive this object.
  explicit TTamanhoDaLeituraLeitorRetorno240(TVEZuBancoClass& Banco)
      : FBanco(Banco), FAnterior(Banco.TamanhoMaximoNossoNum) {
    FBanco.TamanhoMaximoNossoNum = 20;
  }
  ~TTamanhoDaLeituraLeitorRetorno240() { FBanco.TamanhoMaximoNossoNum = FAnterior; }
  // A copy would put the old size back twice, the first time while the reading still goes on.
  TTamanhoDaLeituraLeitorRetorno240(const TTamanhoDaLeituraLeitorRetorno240&) = delete;
  TTamanhoDaLeituraLeitorRetorno240& operator=(const TTamanhoDaLeituraLeitorRetorno240&) = delete;

 private:
  TVEZuBancoClass& FBanco;
  int FAnterior;
};

// The bank code is checked before anything is stored, so a file of another bank leaves the
// component as it was.
void LeCabecalhos(TVEZuBancoClass& Banco, TComponenteBoleto& Boleto, const TLeiauteRetorno240& Leiaute,
                  const std::vector<std::string>& Linhas) {
  // A missing line reads as empty text, so a file with no lines or only one needs no test of its
  // own here.
  const auto Linha = [&](size_t Indice) {
    return Indice < Linhas.size() ? Linhas[Indice] : std::string();
  };
  const std::string Cabecalho = Linha(0);
  // A header without a readable number counts as -1, which differs from a real bank code and ends
  // in the exception.
  if (InteiroDoTexto(CampoDaLinha(Cabecalho, 1, 3)).value_or(-1) != Leiaute.CodigoBanco)
    throw EVEZuException(Boleto.NomeArqRetorno + "não é um arquivo de retorno do " + Banco.Nome);

  Boleto.DataArquivo = DataDoTexto(CampoDaLinha(Cabecalho, Leiaute.PosicaoDataArquivo, 8));
  Boleto.NumeroArquivo = static_cast<int>(NumeroOuZero(CampoDaLinha(Cabecalho, 158, 6)));
  const std::string Nome = CampoAparado(Cabecalho, Leiaute.PosicaoNomeCedente, 30);
  const std::string LinhaDocumento = Linha(Leiaute.LinhaDocumento);
  const std::string Documento =
      SoDigitos(CampoDaLinha(LinhaDocumento, Leiaute.PosicaoDocumento, 14));
  // Compared as a number, so "1" and "01" both mean a person; other contents mean a company.
  const bool Pessoa = NumeroOuZero(CampoDaLinha(LinhaDocumento, Leiaute.PosicaoTipoInscricao,
                                                Leiaute.TamanhoTipoInscricao)) == 1;
  // Runs before the beneficiary is written, so if it raises, Cedente is still untouched, though
  // the file's date and number are already set.
  Banco.ValidaDadosRetorno("", "", false, Documento);

  TVEZuCedente& C = Boleto.Cedente;
  if (Leiaute.TipoInscricaoSempre || Boleto.LeCedenteRetorno)
    C.TipoInscricao = Pessoa ? pFisica : pJuridica;
  if (!Boleto.LeCedenteRetorno) return;
  C.Nome = Nome;
  C.AtribuiCNPJCPF(Documento);
  if (!Leiaute.TomaContaAgenciaConvenio) return;
  C.AtribuiConta(SoDigitos(CampoDaLinha(Cabecalho, 60, 11)));
  C.AtribuiAgencia(SoDigitos(CampoDaLinha(Cabecalho, 53, 5)));
  C.Convenio = SoDigitos(CampoAparado(Cabecalho, 33, 20));
}

void LeSegmentoTLeitorRetorno240(TVEZuBancoClass& Banco, const TLeiauteRetorno240& Leiaute,
                                 const std::string& Linha, TVEZuTitulo& Titulo) {
  // With D = 1 the carteira is 58-59, the document number starts at 60 and the motives at 215; the
  // fields read without D stay where they are.
  const size_t D = Leiaute.DeslocamentoSegmentoT;
  Titulo.SeuNumero = CampoDaLinha(Linha, 106, 25);
  Titulo.NumeroDocumento = CampoDaLinha(Linha, 59 + D, 15);
  Titulo.AtribuiCarteira(CampoDaLinha(Linha, 58, 1 + D));
  // A due date that is not filled in leaves the title's own value alone.
  if (TDateTime Vencimento; DataPreenchida240(Linha, 74 + D, Vencimento))
    Titulo.AtribuiVencimento(Vencimento);
  Titulo.AtribuiValorDocumento(ValorDoCampo(Linha, 82 + D, 15));
  Titulo.AtribuiNossoNumero(CampoDaLinha(Linha, 38, 20));
  Titulo.ValorDespesaCobranca = ValorDoCampo(Linha, 199 + D, 15);
  // Must come before the motives, since the same motive code is described according to this
  // occurrence.
  Titulo.Ocorrencia.Tipo = Banco.ConverteCodigoParaOcorrencia(
      static_cast<int>(NumeroOuZero(CampoDaLinha(Linha, 16, 2))));
  // Five codes of two characters: 214, 216, 218, 220 and 222 when D is 0.
  for (size_t Posicao = 214 + D; Posicao <= 222 + D; Posicao += 2) {
    const std::string Codigo = CampoAparado(Linha, Posicao, 2);
    // Blank slots are skipped in both lists, so a code and its description share the same index.
    if (Codigo.empty()) continue;
    Titulo.MotivoRejeicaoComando.push_back(Codigo);
    Titulo.DescricaoMotivoRejeicaoComando.push_back(Banco.DescreveMotivoRejeicao(
        Titulo.Ocorrencia.Tipo, static_cast<int>(NumeroOuZero(Codigo))));
  }
}

void LeSegmentoULeitorRetorno240(const TLeiauteRetorno240& Leiaute, const std::string& Linha,
                                 TVEZuTitulo& Titulo) {
  LeValoresSegmentoU(Linha, Leiaute.ValoresSegmentoU, Titulo);
  DataPreenchida240(Linha, 138, Titulo.DataOcorrencia);
  DataPreenchida240(Linha, 146, Titulo.DataCredito);
}

}  // namespace

void LeValoresSegmentoU(const std::string& Linha, std::span<const TValorSegmentoU> Valores, TVEZuTitulo& Titulo) {
  // Campo is a pointer to member, so a new amount needs a table row and no code.
  for (const TValorSegmentoU& Valor : Valores) Titulo.*Valor.Campo = ValorDoCampo(Linha, Valor.Posicao, 15);
}

void LeRetorno240Segmentos(TVEZuBancoClass& Banco, TComponenteBoleto& Boleto, const TLeiauteRetorno240& Leiaute,
                           const std::vector<std::string>& Linhas) {
  // Needs its name: an unnamed temporary would be destroyed at the end of this line and restore
  // the size before any title is read.
  const TTamanhoDaLeituraLeitorRetorno240 Tamanho(Banco);
  LeCabecalhos(Banco, Boleto, Leiaute, Linhas);
  // Emptied only once the headers are accepted; a refused file keeps the titles of the reading
  // before.
  Boleto.ListadeBoletos.Limpa();
  TVEZuTitulo* Atual = nullptr;  // segments before the first T have no title
  // Leaves out the first and last lines: of 6 lines, indexes 1 to 4 are read. Adding 1 to Indice,
  // not taking 1 from size(), keeps an empty list from wrapping round.
  for (size_t Indice = 1; Indice + 1 < Linhas.size(); ++Indice) {
    const std::string& Linha = Linhas[Indice];
    // Only detail records, type 3, go on; lot headers and trailers are passed over.
    if (CampoDaLinha(Linha, 8, 1) != "3") continue;
    if (CampoDaLinha(Linha, 14, 1) == "T") {
      Atual = &Boleto.CriaTituloNaLista();
      LeSegmentoTLeitorRetorno240(Banco, Leiaute, Linha, *Atual);
    } else if (Atual) {
      LeSegmentoULeitorRetorno240(Leiaute, Linha, *Atual);
    }
  }
}
