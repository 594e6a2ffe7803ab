#include "regras/exportacoes/RegistrosModelo21.h"

#include "platform/funcoes/LibFuncoesTexto.h"
#include "regras/exportacoes/CamposFixos.h"
#include "regras/faturamento/RotinasNota.h"

namespace {

std::string Documento21(const TNotaModelo21& N) {
  return ZerosEsquerda(RetiraCaracteres(N.Cnpj.empty() ? N.Cpf : N.Cnpj, "./-"), 14);
}
std::string Inscricao21(const TNotaModelo21& N) {
  return TextoFixo(RetiraCaracteres(N.InscEstadual.empty() ? "ISENTO" : N.InscEstadual, "./-"), 14);
}
std::string Data21(TDateTime Data) { return FormatDateTime("yyyymmdd", Data); }
std::string Referencia21(TDateTime Data) {
  const TDataDecomposta D = DecodeDate(Data);
  return InteiroFixo(D.Ano % 100, 2, "Ano de Referência") + InteiroFixo(D.Mes, 2, "Mês de Referência");
}
std::string Situacao21(const TNotaModelo21& N) { return N.Status == "C" ? "S" : "N"; }
std::string ComAutenticacao(std::string Registro) { return Registro + RegrasRotinasNota::CalculaMD5Hex(Registro); }

}  // namespace

TValoresModelo21 ValoresItemModelo21(const TItemModelo21& Item) {
  TValoresModelo21 V;
  if (Item.TipoTributacao == "T") {
    V.Base = Item.BaseIcms;
    V.Icms = Item.ValorIcms;
  } else if (Item.TipoTributacao == "I") {
    V.Isentas = TDecimal::Produto(Item.Quantidade, Item.ValorUnitario, 2);
  } else if (Item.TipoTributacao == "O") {
    V.Outras = TDecimal::Produto(Item.Quantidade, Item.ValorUnitario, 2);
  }
  return V;
}

std::string RegistroMestreModelo21(const TNotaModelo21& N, const TSerieModelo21& S, int64_t PrimeiraLinhaItem,
                                   const TValoresModelo21& Somas) {
  std::string R = Documento21(N) + Inscricao21(N) + TextoFixo(N.Nome, 35) + TextoFixo(N.Uf, 2);
  R += InteiroFixo(N.CodigoGrupo, 1, "Grupo do Cliente") + "600";
  R += InteiroFixo(N.CodigoCliente, 12, "Código do Cliente");
  R += Data21(N.Emissao) + TextoFixo(S.Modelo, 2) + TextoFixo(S.Serie, 3);
  R += InteiroFixo(N.Numero, 9, "Número");
  R += TextoFixo(RetiraCaracteres(N.Autenticacao, "."), 32);
  R += NumeroFixo(N.Total, 12, 2, "Total da Nota");
  R += NumeroFixo(Somas.Base, 12, 2, "Base do ICMS");
  R += NumeroFixo(Somas.Icms, 12, 2, "Valor do ICMS");
  R += NumeroFixo(Somas.Isentas, 12, 2, "Isentas");
  R += NumeroFixo(Somas.Outras, 12, 2, "Outras");
  R += Situacao21(N) + Referencia21(N.Referencia);
  R += InteiroFixo(PrimeiraLinhaItem, 9, "Linha do Item");
  R.append(13, ' ');
  return ComAutenticacao(std::move(R));
}

std::string RegistroItemModelo21(const TNotaModelo21& N, const TSerieModelo21& S, const TItemModelo21& Item) {
  const TValoresModelo21 V = ValoresItemModelo21(Item);
  std::string R = Documento21(N) + TextoFixo(N.Uf, 2) + InteiroFixo(N.CodigoGrupo, 1, "Grupo do Cliente") + "600";
  R += Data21(N.Emissao) + TextoFixo(S.Modelo, 2) + TextoFixo(S.Serie, 3);
  R += InteiroFixo(N.Numero, 9, "Número");
  R += TextoFixo(Left(RetiraCaracteres(Item.CodigoNatureza, "."), 4), 4);
  R += InteiroFixo(Item.CodigoItem, 3, "Item");
  R += TextoFixo(Item.CodigoProduto, 10) + TextoFixo(RetiraEnter(Item.Descricao, " "), 40);
  R += InteiroFixo(Item.CodigoServico, 4, "Código do Serviço") + TextoFixo(Item.Unidade, 6);
  R += NumeroFixo(TDecimal(), 11, 3, "Quantidade Contratada");
  R += NumeroFixo(Item.Quantidade, 11, 3, "Quantidade");
  R += NumeroFixo(TDecimal::Produto(Item.Quantidade, Item.ValorUnitario, 2), 11, 2, "Valor Total");
  R += NumeroFixo(Item.Desconto, 11, 2, "Desconto");
  R += NumeroFixo(Item.Frete + Item.Seguro + Item.Despesas, 11, 2, "Acréscimos");
  R += NumeroFixo(V.Base, 11, 2, "Base do ICMS");
  R += NumeroFixo(V.Icms, 11, 2, "Valor do ICMS");
  R += NumeroFixo(V.Isentas, 11, 2, "Isentas");
  R += NumeroFixo(V.Outras, 11, 2, "Outras");
  R += NumeroFixo(Item.AliquotaIcms, 4, 2, "Alíquota do ICMS");
  R += Situacao21(N) + Referencia21(N.Referencia);
  R.append(5, ' ');
  return ComAutenticacao(std::move(R));
}

std::string RegistroCadastroModelo21(const TNotaModelo21& N) {
  std::string R = Documento21(N) + Inscricao21(N) + TextoFixo(N.Nome, 35) + TextoFixo(N.Endereco, 45);
  R += ZerosEsquerda(RetiraCaracteres(N.NumeroEndereco, "./- s"), 5);
  R += TextoFixo(N.Complemento, 15) + TextoFixo(RetiraCaracteres(N.Cep, "-"), 8);
  R += TextoFixo(N.Bairro, 15) + TextoFixo(N.Cidade, 30) + TextoFixo(N.Uf, 2);
  R += TextoFixo(RetiraCaracteres(N.Telefone, "./-() "), 10);
  R += InteiroFixo(N.CodigoCliente, 12, "Código do Cliente");
  R.append(17, ' ');
  return ComAutenticacao(std::move(R));
}

TArquivosModelo21 GeraModelo21(const std::vector<TNotaModelo21>& Notas, const TSerieModelo21& S) {
  TArquivosModelo21 A;
  for (const TNotaModelo21& N : Notas) {
    const int64_t Primeira = static_cast<int64_t>(A.Itens.size()) + 1;
    TValoresModelo21 Somas;
    for (const TItemModelo21& Item : N.Itens) {
      A.Itens.push_back(NoRegistro("de item", N.Numero, [&] { return RegistroItemModelo21(N, S, Item); }));
      const TValoresModelo21 V = ValoresItemModelo21(Item);
      Somas.Base += V.Base;
      Somas.Icms += V.Icms;
      Somas.Isentas += V.Isentas;
      Somas.Outras += V.Outras;
    }
    A.Mestre.push_back(NoRegistro("mestre", N.Numero, [&] { return RegistroMestreModelo21(N, S, Primeira, Somas); }));
    A.Cadastro.push_back(NoRegistro("de cadastro", N.Numero, [&] { return RegistroCadastroModelo21(N); }));
  }
  return A;
}

std::string NomeArquivoModelo21(std::string_view Uf, std::string_view Serie, std::string_view MesAno, char Status,
                                char Tipo) {
  return std::string(Uf) + std::string(Serie) + Right(MesAno, 2) + Left(MesAno, 2) + Status + Tipo + ".001";
}
