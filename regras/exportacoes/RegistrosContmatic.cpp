/*
 * Builds the import text from invoices whose items are already sorted. TextoNotaContmatic walks
 * the items once, sums each run of equal CFOP into a TGrupoCfop through AcumulaItem, and writes
 * the group as one R1 record followed by its R2 records. ICMS amounts go to the group's current
 * block, and a change of type or rate moves on to the next, so the order of the items decides how
 * many blocks are used.
 */
#include "regras/exportacoes/RegistrosContmatic.h"

#include <array>
#include <map>
#include <utility>

#include "platform/base/Documentos.h"
#include "platform/base/Texto.h"
#include "platform/funcoes/LibFuncoesTexto.h"
#include "regras/exportacoes/CamposFixos.h"

namespace {

const TDecimal ZeroContmatic(0, 2);
const std::string Zeros12(12, '0');

// Twelve digits with the cents implied: 1234.56 gives "000000123456".
std::string N12(const TDecimal& V) { return NumeroCortadoEsquerda(V, 12, 2); }

std::string DiaMes(TDateTime Data) {
  const TDataDecomposta D = DecodeDate(Data);
  return InteiroOuCerquilhas(D.Dia, 2) + InteiroOuCerquilhas(D.Mes, 2);
}

bool Saida(const TNotaContmatic& N) { return N.Direcao == TDirecaoContmatic::Saida; }

// On such invoices an "O" item is treated as taxed, for ICMS as well as for IPI, with the item's
// value as the base.
bool SaidaSimples(const TNotaContmatic& N) { return Saida(N) && N.CalculaIcmsSimples == "S"; }

constexpr size_t BlocosIcms = 5;

// The type " " marks a block not used yet. Base, Aliquota and Valor are filled for "T", Montante
// for the other types.
struct TBlocoIcms {
  std::string Tipo = " ";
  TDecimal Base, Aliquota, Valor, Montante;
};

// The sums of one R2 record: Base and Valor for type "T", IsentoOutros for "I" and "O".
struct TClassificacaoIpi {
  std::string Descricao;
  TDecimal Base, Valor, IsentoOutros;
};

// The sums of consecutive items with one CFOP. Atual is the block being filled; the ones before it
// are closed and receive nothing more.
struct TGrupoCfop {
  std::string Cfop;
  TDecimal Contabil, Desconto, BaseSt, ValorSt, BaseIpi, ValorIpi, IsentoIpi, OutrasIpi, IsentoPisCofins;
  std::array<TBlocoIcms, BlocosIcms> Blocos;
  size_t Atual = 0;
  std::map<std::pair<std::string, std::string>, TClassificacaoIpi> Classificacoes;  // by code and type
};

[[noreturn]] void SemBlocoIcms(const TNotaContmatic& N, const std::string& Cfop) {
  throw ENotaContmatic("A nota " + std::to_string(N.CodigoNota) + " tem no CFOP " + Cfop +
                       " mais de cinco grupos de ICMS por tributação e alíquota; o arquivo não foi gerado.");
}

void ProximoBloco(TGrupoCfop& G, const TNotaContmatic& N, const std::string& Tipo, const TDecimal& Aliquota) {
  // Atual runs from 0 to 4, so a group already in block 4 raises here instead of writing past the
  // array.
  if (G.Atual + 1 >= BlocosIcms) SemBlocoIcms(N, G.Cfop);
  TBlocoIcms& B = G.Blocos[++G.Atual];
  B.Tipo = Tipo;
  // Only taxed blocks carry a rate, so exempt items with different rates share one block.
  if (Tipo == "T") B.Aliquota = Aliquota;
}

void AcumulaClassificacaoIpi(TGrupoCfop& G, const TNotaContmatic& N, const TItemContmatic& I,
                             const TParametrosContmatic& P, const TDecimal& IsentoOutros) {
  if (!P.IncluiDipi) return;
  // Cut to the ten characters that R2 prints before it serves as key, so codes that differ only
  // after the tenth fall into one record.
  const std::string Codigo = Utf8::Apara(TextoFixo(I.CodigoClassificacao, 10));
  const bool SimplesOutras = SaidaSimples(N) && I.TipoTributacaoIpi == "O";
  const std::string Tipo = Utf8::Apara(SimplesOutras ? "T" : I.TipoTributacaoIpi);
  if (Codigo.empty() || Tipo.empty()) return;
  auto [C, Nova] = G.Classificacoes.try_emplace({Codigo, Tipo});
  // The description comes from the first item of the key; later ones add only amounts.
  if (Nova) C->second.Descricao = TextoFixo(I.DescricaoClassificacao, 25);
  if (Tipo == "I" || Tipo == "O") {
    C->second.IsentoOutros += IsentoOutros;
  } else if (Tipo == "T") {
    C->second.Base += SimplesOutras ? ValorItemContmatic(I) : I.BaseIpi;
    C->second.Valor += I.ValorIpi;
  }
}

void AcumulaItem(TGrupoCfop& G, const TNotaContmatic& N, const TItemContmatic& I, const TParametrosContmatic& P) {
  const TDecimal Montante = ValorItemContmatic(I);
  // A total of 100.00 with 10.00 freight, 5.00 expenses, 8.00 ST and 3.00 discount gives 120.00.
  G.Contabil += I.ValorTotal + I.Frete + I.Seguro + I.Despesas + I.ValorIcmsSt - I.Desconto;
  G.Desconto += I.Desconto;
  G.BaseSt += I.BaseIcmsSt;
  G.ValorSt += I.ValorIcmsSt;

  // Stays zero unless the item went to the exempt or other IPI totals; the classification sums
  // below take it from here.
  TDecimal IsentoOutros = ZeroContmatic;
  if (I.TipoTributacaoIpi == "I") {
    G.IsentoIpi += Montante;
    IsentoOutros = Montante;
  } else if (I.TipoTributacaoIpi == "O") {
    if (SaidaSimples(N)) {
      G.BaseIpi += Montante;
    } else {
      G.OutrasIpi += Montante;
      IsentoOutros = Montante;
    }
  } else if (I.TipoTributacaoIpi == "T") {
    G.BaseIpi += I.BaseIpi;
    G.ValorIpi += I.ValorIpi;
  }
  if (Saida(N) && I.TipoTributacaoPisCofins == "I") G.IsentoPisCofins += Montante;

  const std::string Tipo = TipoTributacaoIcmsContmatic(N, I);
  // Compared with the current block only, never with earlier ones: types "T", "I", "T" in that
  // order would take three blocks, which is why the items must come sorted.
  if (Tipo != G.Blocos[G.Atual].Tipo) ProximoBloco(G, N, Tipo, I.AliquotaIcms);
  if (G.Blocos[G.Atual].Tipo != "T") {
    G.Blocos[G.Atual].Montante += Montante;
  } else {
    // After a change of type to "T" the new block already has this item's rate, so the item does
    // not advance twice. Sorted rates 18, 18 and 12 fill two blocks.
    if (I.AliquotaIcms != G.Blocos[G.Atual].Aliquota) ProximoBloco(G, N, "T", I.AliquotaIcms);
    TBlocoIcms& B = G.Blocos[G.Atual];
    B.Base += SaidaSimples(N) ? Montante : I.BaseIcms;
    B.Valor += I.ValorIcms;
  }
  AcumulaClassificacaoIpi(G, N, I, P, IsentoOutros);
}

// Every branch returns 54 characters: base 12, rate 6, value 12, exempt 12 and other 12. A rate of
// 18 is written with four decimals as "180000", and an unused block is all zeros.
std::string BlocoIcms(const TBlocoIcms& B) {
  if (B.Tipo == "T") return N12(B.Base) + NumeroCortadoEsquerda(B.Aliquota, 6, 4) + N12(B.Valor) + Zeros12 + Zeros12;
  const std::string Inicio = Zeros12 + "000000" + Zeros12;
  if (B.Tipo == "I") return Inicio + N12(B.Montante) + Zeros12;
  if (B.Tipo == "O") return Inicio + Zeros12 + N12(B.Montante);
  return Inicio + Zeros12 + Zeros12;
}

std::string DocumentoParticipante(const TNotaContmatic& N) {
  const std::string Cnpj = SoDigitos(N.Cnpj);
  // "CPF" and the 11 digits of a CPF fill the same 14 positions as a CNPJ.
  return TextoFixo(Cnpj.empty() ? "CPF" + SoDigitos(N.Cpf) : Cnpj, 14);
}

std::string RegistroR1(const TNotaContmatic& N, const TParametrosContmatic& P, const TGrupoCfop& G) {
  std::string R = "R1" + DiaMes(N.DataEmissao) + DiaMes(N.SegundaData != 0 ? N.SegundaData : N.DataEmissao) +
                  InteiroOuCerquilhas(P.DiaIntegracao, 2) + TextoFixo(N.Especie, 3) + TextoFixo(N.Serie, 3) +
                  ZerosEsquerda(std::to_string(N.CodigoNota), 6) + "000000" + TextoFixo(G.Cfop, 5) + N12(G.Contabil);
  // All five blocks are written, used or not, which keeps the length fixed: 47 characters before
  // them, 270 here and 278 after.
  for (const TBlocoIcms& B : G.Blocos) R += BlocoIcms(B);
  R += N12(G.BaseIpi) + N12(G.ValorIpi) + N12(G.IsentoIpi) + N12(G.OutrasIpi) + Zeros12;
  R += N12(G.ValorSt) + N12(G.BaseSt) + Zeros12 + Zeros12;
  R += N12(Saida(N) ? G.IsentoPisCofins : ZeroContmatic) + FlagNaoContribuinte(N, P) + "0000" + Space(14);
  R += DocumentoParticipante(N) + TextoFixo(SoDigitos(N.InscricaoEstadual), 16) + TextoFixo(N.Nome, 35);
  R += TextoFixo(ContaParticipante(N, P), 18) + TextoFixo(N.Uf, 2) + "0000" + N12(G.Desconto) + Zeros12 + Space(26);
  return R;
}

// With type "T", "I" or "O" the record has 131 characters: 45 at the start, three amounts of 12
// and 50 blanks.
std::string RegistroR2(const std::string& Codigo, const std::string& Tipo, const TClassificacaoIpi& C) {
  std::string R = "R2" + Space(8) + TextoFixo(Codigo, 10) + TextoFixo(C.Descricao, 25);
  if (Tipo == "T")
    R += N12(C.Base) + N12(C.Valor) + Zeros12;
  else if (Tipo == "I" || Tipo == "O")
    R += Zeros12 + Zeros12 + N12(C.IsentoOutros);
  return R + Space(50);
}

void JuntaRegistro(std::string& Texto, const std::string& Registro) {
  // The break goes before a record and not after it, so the text never ends in one.
  if (!Texto.empty()) Texto += "\r\n";
  Texto += Registro;
}

}  // namespace

TDecimal ValorItemContmatic(const TItemContmatic& I) { return TDecimal::Produto(I.Quantidade, I.ValorUnitario, 2); }

std::string TipoTributacaoIcmsContmatic(const TNotaContmatic& N, const TItemContmatic& I) {
  return SaidaSimples(N) && I.TipoTributacaoIcms == "O" ? "T" : I.TipoTributacaoIcms;
}

std::string FlagNaoContribuinte(const TNotaContmatic& N, const TParametrosContmatic& P) {
  const bool OutroEstado = Utf8::Copia(N.Uf, 0, 2) != P.UfEmpresa;
  return OutroEstado && Utf8::Apara(N.InscricaoEstadual).empty() ? "1" : "0";
}

std::string ContaParticipante(const TNotaContmatic& N, const TParametrosContmatic& P) {
  // True for a normal outgoing invoice and for an incoming return, where the participant is a
  // customer. An incoming purchase or an outgoing return uses the supplier's account.
  const bool DoCliente = (N.OperacaoDevolucao == "N") == Saida(N);
  const std::string& Conta = DoCliente ? N.ContaCliente : N.ContaFornecedor;
  // A blank account falls back to the company's synthetic account for the same kind of
  // participant.
  if (!Utf8::Apara(Conta).empty()) return Conta;
  return DoCliente ? P.ClientesSintetico : P.FornecedoresSintetico;
}

std::string TextoNotaContmatic(const TNotaContmatic& N, const TParametrosContmatic& P) {
  std::string Texto;
  size_t I = 0;
  while (I < N.Itens.size()) {
    TGrupoCfop G;
    G.Cfop = N.Itens[I].NaturezaFiscal;
    // The first block takes the first item's type and rate, so that AcumulaItem starts in it and
    // does not spend a block on the blank type.
    G.Blocos[0].Tipo = TipoTributacaoIcmsContmatic(N, N.Itens[I]);
    if (G.Blocos[0].Tipo == "T") G.Blocos[0].Aliquota = N.Itens[I].AliquotaIcms;
    // Takes at least one item, since the CFOP came from item I, and so the outer loop moves on. A
    // CFOP that returns after another one starts a new R1.
    for (; I < N.Itens.size() && N.Itens[I].NaturezaFiscal == G.Cfop; ++I) AcumulaItem(G, N, N.Itens[I], P);
    JuntaRegistro(Texto, RegistroR1(N, P, G));
    for (const auto& [Chave, C] : G.Classificacoes) JuntaRegistro(Texto, RegistroR2(Chave.first, Chave.second, C));
  }
  return Texto;
}

std::string TextoArquivoContmatic(const std::vector<TNotaContmatic>& Notas, const TParametrosContmatic& P) {
  std::string Texto;
  for (const TNotaContmatic& N : Notas) {
    const std::string DaNota = TextoNotaContmatic(N, P);
    // An invoice without items is left out, as joining its empty text would add a blank line.
    if (!DaNota.empty()) JuntaRegistro(Texto, DaNota);
  }
  return Texto;
}

std::string NomeArquivoContmatic(std::string_view Apelido, TDirecaoContmatic Direcao, std::string_view MesAno) {
  return std::string(Apelido) + "." + (Direcao == TDirecaoContmatic::Entrada ? "E" : "S") +
         std::string(MesAno.substr(0, 2));
}
